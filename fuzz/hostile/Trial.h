// Makes a design from any bytes, converts it through the shared library, and judges what is left.
#pragma once

#include "hostile/Sandbox.h"
#include "source/Design.h"

namespace fuzz {

class Trial {
public:
    /// Settles the process's decision on IFC, so that an input does the same alone as in a long run.
    /// Most designs are then of that format, and some of the other.
    explicit Trial(source::Format format);

    /// Aborts when a conversion leaves its folders, or says "success" without all its files reading back.
    /// Lets through every exception but the host's own.
    void Run(std::string_view bytes) const;

private:
    source::Format format_;
    Sandbox sandbox_;
};

} // namespace fuzz
