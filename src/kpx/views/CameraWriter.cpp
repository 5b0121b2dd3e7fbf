#include "kpx/views/CameraWriter.h"

#include "conversion/BubbleFileWriter.h"
#include "kpx/views/CameraDefinitions.h"
#include "kpx/views/SceneMetadata.h"
#include "package/InstanceTreeNode.h"
#include "package/Package.h"

namespace QMX {

using zantrell::nimbrel::package::BoundingBox;
using zantrell::nimbrel::package::CameraDefinition;
using zantrell::nimbrel::package::InstanceTreeNode;

void CameraWriter::NoteView(IView const& view)
{
    if (view.IsActive() && !view.CameraIds().IsEmpty())
        activeViewCameraId_ = view.CameraIds().First();
}

void CameraWriter::ProcessCameras(IdSet const& cameraIds, UnitTypeEnum documentUnit)
{
    for (UTF8String const& id : cameraIds) {
        ICamera const* const camera = ExporterUtil::FindObject<ICamera>(registry_, id);
        if (!camera)
            continue;

        CameraDefinition const definition = ConvertCamera(*camera, documentUnit);
        Role const role = id == activeViewCameraId_ ? Role::Default : Role::Plain;
        // The node is written for every camera, also for an id met before; only the first index is kept.
        std::uint32_t const index = AddCameraNode(definition, role);
        indices_.try_emplace(id, index);
        if (manifest_)
            manifest_->AddView(&package_, camera->Name().IsEmpty() ? "Camera" : ToUTF8(camera->Name()),
                               &definition);
    }
}

std::optional<std::uint32_t> CameraWriter::IndexOf(std::string_view cameraId) const
{
    std::uint32_t const* const index = FindIn(indices_, cameraId);
    return index ? std::optional(*index) : std::nullopt;
}

bool CameraWriter::CameraFromExtensionData(IObject const& file)
{
    KPXConsumerExtensionData::KPXCameraExtensionData camera;
    ExtensionDataContent content;
    if (!IsSpecified(file.ExtensionDataByTypeId(decltype(camera)::kTypeId, content)))
        return false;

    camera.ParseFromString(content.Data());
    metadata_.SetWorldVectors(camera.WorldUpVector(), camera.WorldFrontVector());
    AddCameraNode(ConvertCamera(camera, content.LengthUnit()), Role::Default);
    metadata_.ApplyNavigationHint(file);
    return true;
}

void CameraWriter::CreateDefaultCamera(BoundingBox<float> const& modelBounds)
{
    metadata_.WriteWorldVectors();
    AddCameraNode(CameraFacing(modelBounds, metadata_.UniverseUpVector()), Role::Default);
}

std::uint32_t CameraWriter::AddCameraNode(CameraDefinition const& definition, Role role)
{
    std::uint32_t index = 0;
    package_.getCameraDefinitionWriterStream().writeCameraDefinition(definition, index);

    InstanceTreeNode& node = *treeRoot_.createCameraNode();
    node.setCamera(index, &treeRoot_);
    if (role == Role::Default)
        metadata_.SetDefaultCamera(node.getPathID());
    return index;
}

} // namespace QMX
