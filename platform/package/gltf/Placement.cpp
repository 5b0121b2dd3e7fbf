/*
 * Splits affine transforms into values that a glTF node accepts. PlaceNode and PlaceCamera reduce
 * their input to a 3x3 linear part and a translation, and Place picks the simplest form that holds
 * them: a translation, a rigid matrix, a rotation with a scale, or a node under a helper.
 * PlaceWorld builds its pose directly.
 */
#include "package/gltf/Placement.h"

#include "package/store/Numbers.h"

#include <Eigen/Geometry>
#include <Eigen/SVD>

namespace zantrell::nimbrel::package::gltf {

namespace {

using Eigen::Matrix3d;
using Eigen::Vector3d;

/// The error that the floats of a rotation may have.
constexpr double kTolerance = 1e-6;

template <class Triple>
Vector3d ToEigen(Triple const& triple)
{
    return {UsableOr<double>(triple.x, 0), UsableOr<double>(triple.y, 0), UsableOr<double>(triple.z, 0)};
}

Vector3d DirectionOr(Vector3d const& vector, Vector3d const& fallback)
{
    return vector.norm() > 0 ? vector.normalized() : fallback;
}

Matrix3d LinearPart(IAffineTransform const* transform)
{
    Matrix3d linear = Matrix3d::Identity();
    // Goes column by column: i = 5 is row 2, column 1. An element that is not usable keeps the
    // identity's value, which is still in place.
    for (int i = 0; i < 9 && transform != nullptr; ++i)
        linear(i % 3, i / 3) = UsableOr<double>(transform->getMatrix()(i % 3, i / 3), linear(i % 3, i / 3));
    return linear;
}

Vector3d Translation(IAffineTransform const* transform)
{
    return transform != nullptr ? ToEigen(transform->getTranslation()) : Vector3d::Zero();
}

Pose Moved(Vector3d const& t)
{
    // Checked here too, since products and sums of usable numbers can still overflow.
    return {.translation = {UsableOr(t.x(), 0.0), UsableOr(t.y(), 0.0), UsableOr(t.z(), 0.0)}};
}

/// The axes are orthonormal; when they are mirrored the scale takes that over.
Pose Compose(Vector3d const& translation, Matrix3d axes, Vector3d scale)
{
    // A quaternion cannot hold a mirroring. For diag(-2, 2, 2) the lengths are 2, 2, 2 and the
    // axes diag(-1, 1, 1); flipping the first column leaves no rotation and the scale -2, 2, 2.
    if (axes.determinant() < 0) {
        axes.col(0) *= -1;
        scale.x() *= -1;
    }
    Eigen::Quaterniond const rotation = Eigen::Quaterniond(axes).normalized();
    Pose pose = Moved(translation);
    pose.rotation = {rotation.x(), rotation.y(), rotation.z(), rotation.w()};
    pose.scale = {scale.x(), scale.y(), scale.z()};
    return pose;
}

Pose Rigid(Vector3d const& translation, Matrix3d const& m)
{
    // The other three members keep their defaults and so are not written, as glTF allows none of
    // them beside a matrix.
    auto const [x, y, z] = Moved(translation).translation;
    return {.matrix = {{m(0, 0), m(1, 0), m(2, 0), 0, m(0, 1), m(1, 1), m(2, 1), 0, m(0, 2), m(1, 2), m(2, 2),
                        0, x, y, z, 1}}};
}

bool IsOrthonormal(Matrix3d const& axes)
{
    return (axes.transpose() * axes).isIdentity(kTolerance);
}

Placement Place(Matrix3d const& linear, Vector3d const& translation)
{
    if (linear == Matrix3d::Identity())
        return {Moved(translation)};
    if (IsOrthonormal(linear))
        return {Rigid(translation, linear)};

    // The column lengths are the scale if the columns are at right angles. A column of length 0
    // has no direction, so such a matrix goes on to the decomposition.
    Vector3d const lengths = linear.colwise().norm();
    if (lengths.minCoeff() > 0) {
        Matrix3d const axes = linear.array().rowwise() / lengths.transpose().array();
        if (IsOrthonormal(axes))
            return {Compose(translation, axes, lengths)};
    }

    // Every matrix is a rotation, then a scale along the axes, then another rotation.
    Eigen::JacobiSVD<Matrix3d> const svd(linear, Eigen::ComputeFullU | Eigen::ComputeFullV);
    // With linear = U S V^T, the node itself turns by V^T, and the helper above it scales by S,
    // turns by U and moves.
    return {Compose(Vector3d::Zero(), svd.matrixV().transpose(), Vector3d::Ones()),
            Compose(translation, svd.matrixU(), svd.singularValues())};
}

/// A glTF camera looks along its -Z with its +Y up.
Matrix3d CameraAxes(CameraDefinition const& camera)
{
    // A camera at (0, 0, 5) that looks at the origin with +Y up has back (0, 0, 1) and right (1,
    // 0, 0), so its axes are the identity. When up is parallel to back, some perpendicular
    // direction serves as right.
    Vector3d const back =
        DirectionOr(ToEigen(camera.getPosition()) - ToEigen(camera.getTarget()), Vector3d::UnitZ());
    Vector3d const across = DirectionOr(ToEigen(camera.getUpDirection()), Vector3d::UnitY()).cross(back);
    Vector3d const right = across.norm() > kTolerance ? across.normalized() : back.unitOrthogonal();
    Matrix3d axes;
    axes << right, back.cross(right), back;
    return axes;
}

} // namespace

void Pose::Write(JsonWriter& json) const
{
    constexpr Pose kIdentity;
    json.MemberIfSet("matrix", matrix);
    if (translation != kIdentity.translation)
        json.Member("translation", translation);
    if (rotation != kIdentity.rotation)
        json.Member("rotation", rotation);
    if (scale != kIdentity.scale)
        json.Member("scale", scale);
}

Placement PlaceNode(IAffineTransform const* transform, Point3<double> const& origin)
{
    if (transform == nullptr)
        return {{.translation = {origin.x, origin.y, origin.z}}};
    Matrix3d const linear = LinearPart(transform);
    return Place(linear, linear * ToEigen(origin) + Translation(transform));
}

Placement PlaceCamera(IAffineTransform const* transform, CameraDefinition const& camera, double metresPerUnit)
{
    Matrix3d const linear = LinearPart(transform);
    // At 0.01 metres per unit the axes grow by 100, and the world's scale brings them back to 1.
    // The position is not divided, so the world node turns it into metres.
    return Place(linear * CameraAxes(camera) / metresPerUnit,
                 linear * ToEigen(camera.getPosition()) + Translation(transform));
}

Pose PlaceWorld(Vector3<float> const& up, double metresPerUnit)
{
    Vector3d const from = DirectionOr(ToEigen(up), Vector3d::UnitY());
    Vector3d const axis = from.cross(Vector3d::UnitY());
    // Up along +Z gives the axis (-1, 0, 0) and a quarter turn. Up along -Y leaves no axis, so X
    // is taken, and atan2(0, -1) makes it a half turn.
    Eigen::AngleAxisd const turn(std::atan2(axis.norm(), from.y()), DirectionOr(axis, Vector3d::UnitX()));
    return Compose(Vector3d::Zero(), turn.toRotationMatrix(), Vector3d::Constant(metresPerUnit));
}

} // namespace zantrell::nimbrel::package::gltf
