#pragma once

#include "package/BoundingBox.h"

#include <vector>

namespace QMX {

/// The box around all that has been placed so far, in the coordinates of the tree's root.
class ModelBounds {
public:
    using Box = zantrell::nimbrel::package::BoundingBox<float>;
    using Transform = zantrell::nimbrel::package::IAffineTransform;

    /// While it lives, boxes are given in the coordinates of a node with this transform. Null is the
    /// identity.
    class [[nodiscard]] Frame {
    public:
        Frame(ModelBounds& bounds, Transform const* transform) : stack_(bounds.transformStack_)
        {
            stack_.push_back(transform);
        }
        ~Frame() { stack_.pop_back(); }
        Frame(Frame const&) = delete;
        Frame& operator=(Frame const&) = delete;

    private:
        std::vector<Transform const*>& stack_;
    };

    /// An empty box changes nothing.
    void Add(Box box)
    {
        for (auto frame = transformStack_.rbegin(); frame != transformStack_.rend(); ++frame) {
            if (*frame)
                box = box.getTransformedBox(**frame);
        }
        box_.merge(box);
    }

    Box const& Get() const { return box_; }

private:
    std::vector<Transform const*> transformStack_;
    Box box_;
};

} // namespace QMX
