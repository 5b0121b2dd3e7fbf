/*
 * Passes a posted event straight to the registered listeners whose mask has the bit of its type.
 * The Post overloads differ only in the type and the receiving method that they hand to Deliver,
 * which makes the calls one after another.
 */
#include "host/Events.h"

#include <algorithm>

namespace QMX {
namespace {

template <class Event>
void Deliver(std::vector<ITranslationEventListener*> const& listeners, EventTypeEnum type, Event const& event,
             void (ITranslationEventListener::*receive)(Event const*))
{
    // A mask of 5 has bits 0 and 2 set, so it takes exceptions and progress but no warnings. A
    // callback must not add or remove listeners, since that would invalidate the iterators of this
    // loop.
    for (ITranslationEventListener* const listener : listeners)
        if (listener->EventMask() & EventMaskOf(type))
            (listener->*receive)(&event);
}

} // namespace

void EventManager::AddListener(ITranslationEventListener* listener)
{
    if (listener && std::ranges::find(listeners_, listener) == listeners_.end())
        listeners_.push_back(listener);
}

void EventManager::RemoveListener(ITranslationEventListener* listener)
{
    std::erase(listeners_, listener);
}

void EventManager::Post(ExceptionEvent const& event) const
{
    Deliver(listeners_, EventTypeEnum::Exception, event, &ITranslationEventListener::OnExceptionEvent);
}

void EventManager::Post(GeneralWarningEvent const& event) const
{
    Deliver(listeners_, EventTypeEnum::Warning, event, &ITranslationEventListener::OnWarningEvent);
}

void EventManager::Post(TranslationProgressEvent const& event) const
{
    Deliver(listeners_, EventTypeEnum::Progress, event,
            &ITranslationEventListener::OnTranslationProgressEvent);
}

} // namespace QMX
