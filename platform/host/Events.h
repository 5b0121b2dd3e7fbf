// What happens during a conversion, and who gets to hear of it.
#pragma once

#include "host/Exceptions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace QMX {

/// An event of type n goes to the listeners whose mask has bit n set.
enum class EventTypeEnum { Exception = 0, Warning = 1, Progress = 2, Information = 3 };

constexpr std::uint32_t EventMaskOf(EventTypeEnum type)
{
    return 1U << static_cast<unsigned>(type);
}

inline constexpr std::uint32_t kAllEventsMask = 15;

/// Holds a copy of the exception.
class ExceptionEvent {
public:
    explicit ExceptionEvent(Exception const& exception) : exception_(exception.Clone()) {}

    std::unique_ptr<ExceptionEvent> Clone() const { return std::make_unique<ExceptionEvent>(*this); }

    /// Never null.
    Exception const* ExceptionObject() const { return exception_.get(); }

private:
    std::shared_ptr<Exception const> exception_;
};

class GeneralWarningEvent {
public:
    GeneralWarningEvent(ComponentRoleEnum reporter, UTF8String text)
        : reporter_(reporter), text_(std::move(text))
    {}

    ComponentRoleEnum Reporter() const { return reporter_; }
    UTF8String const& Text() const { return text_; }

private:
    ComponentRoleEnum reporter_;
    UTF8String text_;
};

class TranslationProgressEvent {
public:
    explicit TranslationProgressEvent(std::int32_t percentage) : percentage_(percentage) {}

    std::int32_t Percentage() const { return percentage_; }

private:
    std::int32_t percentage_;
};

/// An event is only borrowed for the call, which runs on the thread that posted it.
class ITranslationEventListener {
public:
    virtual ~ITranslationEventListener() = default;

    virtual std::uint32_t EventMask() const = 0;

    virtual void OnExceptionEvent(ExceptionEvent const*) {}
    virtual void OnWarningEvent(GeneralWarningEvent const*) {}
    virtual void OnTranslationProgressEvent(TranslationProgressEvent const*) {}
};

/// Delivers each event at once to its listeners, in the order in which they were added.
/// Any number of threads may post, as long as none changes the listeners meanwhile.
class EventManager {
public:
    /// The listener is borrowed until it is removed. Null, and one that is already there, are ignored.
    void AddListener(ITranslationEventListener* listener);
    void RemoveListener(ITranslationEventListener* listener);

    void Post(ExceptionEvent const& event) const;
    void Post(GeneralWarningEvent const& event) const;
    void Post(TranslationProgressEvent const& event) const;

private:
    std::vector<ITranslationEventListener*> listeners_;
};

} // namespace QMX
