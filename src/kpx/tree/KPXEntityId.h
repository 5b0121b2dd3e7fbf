#pragma once

#include "pdb/Id.h"

namespace QMX {

/// Decides which entity a node of the tree gets. Each node has one of its own, except within a `Grouping`:
/// there the first node registers the entity, and all the others share it.
///
/// A copy is cheap, and goes on from where the original stands without changing it.
class KPXEntityId {
    struct Entry {
        pdb::Id id = 0;
        bool owned = true;
    };

public:
    /// Keeps a node the current one while it lives.
    class [[nodiscard]] Level {
    public:
        ~Level() { context_.current_ = outer_; }
        Level(Level const&) = delete;
        Level& operator=(Level const&) = delete;

    private:
        friend class KPXEntityId;

        Level(KPXEntityId& context, Entry entry) : context_(context), outer_(context.current_)
        {
            context_.current_ = entry;
        }

        KPXEntityId& context_;
        Entry outer_;
    };

    /// Makes nodes share one entity while it lives. Within another grouping it changes nothing.
    class [[nodiscard]] Grouping {
    public:
        explicit Grouping(KPXEntityId& context, bool wanted = true) : context_(context), wanted_(wanted)
        {
            if (wanted_)
                ++context_.groupings_;
        }
        ~Grouping()
        {
            if (!wanted_)
                return;
            --context_.groupings_;
            if (context_.groupings_ == 0)
                context_.fixedId_ = 0;
        }
        Grouping(Grouping const&) = delete;
        Grouping& operator=(Grouping const&) = delete;

        /// Opens a node that shares the entity of the node around the grouping, which must be wanted: outside
        /// any grouping that entity would stay fixed for the next one.
        Level PushEnclosingId() { return context_.PushEnclosingId(); }

    private:
        KPXEntityId& context_;
        bool wanted_;
    };

    /// Opens a node. `registerEntity` answers its entity, and is not called when there is one to share.
    template <class Register>
    Level PushDatabaseId(Register registerEntity)
    {
        if (!IsGrouping())
            return {*this, {.id = registerEntity()}};
        if (fixedId_ != 0)
            return {*this, {.id = fixedId_, .owned = false}};
        fixedId_ = registerEntity();
        return {*this, {.id = fixedId_}};
    }

    bool IsGrouping() const { return groupings_ > 0; }

    /// The entity of the innermost open node, or that of the grouping; 0 for none.
    pdb::Id CurrentId() const { return IsGrouping() ? fixedId_ : current_.id; }
    /// Whether the innermost open node registered its entity, and so is the one to describe it.
    bool OwnsCurrentId() const { return !IsGrouping() || current_.owned; }

private:
    /// Through `Grouping::PushEnclosingId`.
    Level PushEnclosingId()
    {
        if (fixedId_ == 0)
            fixedId_ = current_.id;
        return {*this, {.id = fixedId_, .owned = false}};
    }

    int groupings_ = 0;
    pdb::Id fixedId_ = 0;
    Entry current_;
};

} // namespace QMX
