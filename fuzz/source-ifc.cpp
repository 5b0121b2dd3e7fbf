// Any design, converted in a process that has decided that its objects are IFC.

#include "Fuzz.h"
#include "hostile/Trial.h"

int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    static fuzz::Trial const trial(source::Format::Ifc);
    trial.Run(fuzz::AsText(data, size));
    return 0;
}
