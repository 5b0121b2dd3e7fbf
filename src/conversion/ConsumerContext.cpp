/*
 * Defines the constructor and destructor where `BubbleFileWriter` is complete, as destroying its
 * `unique_ptr` requires.
 */
#include "conversion/ConsumerContext.h"

#include "conversion/BubbleFileWriter.h"

namespace QMX {

ConsumerContext::ConsumerContext() = default;

ConsumerContext::~ConsumerContext() = default;

} // namespace QMX
