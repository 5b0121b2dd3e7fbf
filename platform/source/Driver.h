// Plays the host: streams a design into a consumer.
#pragma once

#include "host/Consumer.h"
#include "source/Design.h"

#include <functional>

namespace source {

/// Calls the `Consume` of the object's kind.
bool Hand(QMX::IObject& object, QMX::IConsumer& consumer);

/// The defaults are those of a complete host.
struct RunOptions {
    bool askForListener = true;
    bool giveUniverse = true;
    bool giveParameterUtility = true;
    /// Told the answer to each object.
    std::function<void(QMX::IObject const&, bool)> onAnswer;
};

class Driver {
public:
    /// Works out the order and completes the design for it: the objects of a sheet get their 2D marks, and
    /// the universe is marked when roots share objects. Objects added later are not streamed.
    explicit Driver(Design& design);

    /// Everything from asking for the listener to `EndProcess`, with a progress event for each new
    /// percentage. When `Consume` throws, the exception is posted as the consumer's error, the process is
    /// ended, and the exception goes on to the caller. A design can be streamed any number of times.
    void Run(QMX::IConsumer& consumer, RunOptions const& options = {}) const;

private:
    void Begin(QMX::IConsumer& consumer, RunOptions const& options) const;
    void HandObjects(QMX::IConsumer& consumer, RunOptions const& options) const;

    Design& design_;
    std::vector<QMX::IObject*> objects_;
};

inline void Stream(Design& design, QMX::IConsumer& consumer, RunOptions const& options = {})
{
    Driver(design).Run(consumer, options);
}

} // namespace source
