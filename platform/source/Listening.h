// Ways to listen to an event manager for a while.
#pragma once

#include "host/ConcurrentVector.h"
#include "host/Events.h"

namespace source {

/// Keeps a listener, which may be null, added for as long as it lives.
class Listening {
public:
    Listening(QMX::EventManager& events, QMX::ITranslationEventListener* listener)
        : events_(events), listener_(listener)
    {
        events_.AddListener(listener_);
    }
    ~Listening() { events_.RemoveListener(listener_); }
    Listening(Listening const&) = delete;
    Listening& operator=(Listening const&) = delete;

private:
    QMX::EventManager& events_;
    QMX::ITranslationEventListener* listener_;
};

/// Remembers the events that are posted while it lives.
class EventLog final : public QMX::ITranslationEventListener {
public:
    explicit EventLog(QMX::EventManager& events, std::uint32_t mask = QMX::kAllEventsMask)
        : mask_(mask), listening_(events, this)
    {}

    std::vector<QMX::ExceptionEvent> Exceptions() const { return exceptions_.Snapshot(); }
    /// Those of the exceptions that are about files.
    std::vector<QMX::FileException> FileExceptions() const;
    std::vector<QMX::UTF8String> Warnings() const { return warnings_.Snapshot(); }
    std::vector<std::int32_t> Percentages() const { return percentages_.Snapshot(); }

    std::uint32_t EventMask() const override { return mask_; }
    void OnExceptionEvent(QMX::ExceptionEvent const* event) override { exceptions_.PushBack(*event); }
    void OnWarningEvent(QMX::GeneralWarningEvent const* event) override { warnings_.PushBack(event->Text()); }
    void OnTranslationProgressEvent(QMX::TranslationProgressEvent const* event) override
    {
        percentages_.PushBack(event->Percentage());
    }

private:
    std::uint32_t mask_;
    QMX::ConcurrentVector<QMX::ExceptionEvent> exceptions_;
    QMX::ConcurrentVector<QMX::UTF8String> warnings_;
    QMX::ConcurrentVector<std::int32_t> percentages_;
    Listening listening_;
};

} // namespace source
