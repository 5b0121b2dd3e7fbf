/*
 * Sorts objects into one batch per root by walking references depth first. The constructor
 * registers the objects and opens the batches; Plan then walks from layers and roots, and after
 * them from whatever is left, each walk claiming what it newly reaches for one batch. Finish
 * regroups each batch by stage and puts its root last. The batches hold plain pointers, so the
 * caller's objects must outlive the result.
 */
#include "source/StreamOrder.h"

#include "extension_data/Dgn.h"
#include "host/Structure.h"
#include "source/References.h"

#include <algorithm>
#include <unordered_map>

namespace source {
namespace {

using QMX::As;
using QMX::IObject;
using QMX::ObjectKind;

enum class Stage { Textures, Styles, Materials, Layers, Rest };

Stage StageOf(IObject const* object)
{
    switch (object->Kind()) {
    case ObjectKind::MaterialTexture:
    case ObjectKind::DecalMaterialTexture: return Stage::Textures;
    case ObjectKind::RenderStyle: return Stage::Styles;
    case ObjectKind::Material: return Stage::Materials;
    case ObjectKind::Layer: return Stage::Layers;
    default: return Stage::Rest;
    }
}

bool IsRoot(IObject const& object)
{
    if (auto const* const file = As<QMX::IFile>(&object))
        return file->IsDocumentRoot();
    if (!As<QMX::IModel>(&object))
        return false;
    auto const info = QMX::ReadExtensionData<QMX::DgnExtensionData::ModelInfo>(object);
    return info && info->IsRoot();
}

class Planner {
public:
    explicit Planner(std::span<std::unique_ptr<IObject> const> objects)
    {
        // The map and the steps point into entries_, so it must not reallocate; one entry per
        // object fits the reserved space.
        entries_.reserve(objects.size());
        firstById_.reserve(objects.size());
        for (std::unique_ptr<IObject> const& object : objects)
            Enter(*object);
        // Without a root there is still one batch, which front() and size() - 1 below rely on.
        if (order_.batches.empty())
            order_.batches.emplace_back();
    }

    StreamOrder Plan() &&
    {
        ClaimForRoots();
        // Only what roots reach counts as shared.
        bool const shared = metEarlierBatch_;
        ClaimTheRest();
        for (Batch& batch : order_.batches)
            Finish(batch);
        order_.rootsShareObjects = shared;
        return std::move(order_);
    }

private:
    struct Entry {
        IObject* object;
        /// How many roots were added before it.
        std::size_t rootsBefore;
        /// Roots and layers have places of their own, and no walk claims them.
        bool isFixed;
        // Points into order_.batches, which no longer grows once the constructor is done.
        Batch const* claimedBy = nullptr;
    };

    /// An entry to walk into, or one whose references have all been walked.
    struct Step {
        Entry* entry;
        bool isLeaving;
    };

    void Enter(IObject& object)
    {
        bool const isRoot = IsRoot(object);
        bool const isLayer = object.Kind() == ObjectKind::Layer;
        entries_.push_back({&object, order_.batches.size(), isRoot || isLayer});
        // Of two objects with one id, references find the first; the second still has an entry and
        // is streamed.
        firstById_.try_emplace(object.Id(), &entries_.back());
        if (isRoot)
            order_.batches.push_back({.root = &object});
        if (isLayer)
            layers_.push_back(&object);
    }

    void ClaimForRoots()
    {
        // Finish puts all layers into each batch, so the styles they need have to go out with the
        // first one.
        for (IObject const* const layer : layers_)
            ClaimReferences(*layer, order_.batches.front());
        for (Batch& batch : order_.batches)
            if (batch.root)
                ClaimReferences(*batch.root, batch);
    }

    void ClaimTheRest()
    {
        for (Entry& entry : entries_) {
            steps_.push_back({&entry, false});
            // Given A, root, B, root, C, the leftover A joins batch 0 and B batch 1; C has 2 roots
            // before it and is clamped to batch 1. Entries already claimed stay where they are.
            Walk(order_.batches[std::min(entry.rootsBefore, order_.batches.size() - 1)]);
        }
    }

    void ClaimReferences(IObject const& object, Batch& batch)
    {
        PushReferences(object);
        Walk(batch);
    }

    void PushReferences(IObject const& object)
    {
        QMX::IdSet const ids = ReferencesOf(object);
        // Pushed backwards, because the stack hands them out in reverse. Ids that belong to none
        // of the given objects are skipped.
        for (std::size_t i = ids.Size(); i-- > 0;)
            if (auto const found = firstById_.find(ids.At(i)); found != firstById_.end())
                steps_.push_back({found->second, false});
    }

    void Walk(Batch& batch)
    {
        // If A refers to B and C, they come out as B, C, A. The explicit stack keeps deep nesting
        // off the call stack.
        while (!steps_.empty()) {
            Step const step = steps_.back();
            steps_.pop_back();
            if (step.isLeaving)
                batch.objects.push_back(step.entry->object);
            else if (!step.entry->isFixed)
                Claim(*step.entry, batch);
        }
    }

    void Claim(Entry& entry, Batch const& batch)
    {
        if (!entry.claimedBy) {
            // Claimed before its references are walked, so a cycle ends here. The leaving step
            // lies beneath the references and surfaces after them.
            entry.claimedBy = &batch;
            steps_.push_back({&entry, true});
            PushReferences(*entry.object);
        } else if (entry.claimedBy != &batch &&
                   (As<QMX::IPlacedObject>(entry.object) || As<QMX::IModel>(entry.object))) {
            // The object stays with the batch that claimed it first. A shared style or material
            // does not set the flag.
            metEarlierBatch_ = true;
        }
    }

    void Finish(Batch& batch) const
    {
        std::vector<IObject*> const claimed = std::exchange(batch.objects, {});
        // Each pass picks one stage and keeps the order of the walk within it.
        for (Stage const stage :
             {Stage::Textures, Stage::Styles, Stage::Materials, Stage::Layers, Stage::Rest})
            std::ranges::copy_if(stage == Stage::Layers ? layers_ : claimed,
                                 std::back_inserter(batch.objects),
                                 [stage](IObject const* object) { return StageOf(object) == stage; });
        if (batch.root)
            batch.objects.push_back(batch.root);
    }

    StreamOrder order_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string_view, Entry*> firstById_;
    std::vector<IObject*> layers_;
    std::vector<Step> steps_;
    bool metEarlierBatch_ = false;
};

} // namespace

StreamOrder PlanStream(std::span<std::unique_ptr<IObject> const> objects)
{
    return Planner(objects).Plan();
}

} // namespace source
