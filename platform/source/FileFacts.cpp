/*
 * Answers the QMX questions about a file from a FileFacts value. MakeFileProperties moves the
 * facts into a private class and returns it behind the interface, so callers never see the class
 * itself. Single facts are optional and go through QMX::Answer, which turns them into a status and
 * an out parameter; custom properties are counted and then read by index.
 */
#include "source/FileFacts.h"

namespace source {
namespace {

using QMX::IsValueSpecifiedEnum;
using QMX::UnitTypeEnum;
using QMX::UTF16String;

// Holds its own facts and has no way to change them, so its answers stay the same for as long as
// it lives.
class FileProperties final : public QMX::IFileProperties {
public:
    explicit FileProperties(FileFacts facts) : facts_(std::move(facts)) {}

    IsValueSpecifiedEnum Title(UTF16String& text) const override { return QMX::Answer(facts_.title, text); }
    IsValueSpecifiedEnum Author(UTF16String& text) const override { return QMX::Answer(facts_.author, text); }
    IsValueSpecifiedEnum Organization(UTF16String& text) const override
    {
        return QMX::Answer(facts_.organization, text);
    }
    IsValueSpecifiedEnum Description(UTF16String& text) const override
    {
        return QMX::Answer(facts_.description, text);
    }
    IsValueSpecifiedEnum OriginalSystem(UTF16String& text) const override
    {
        return QMX::Answer(facts_.originalSystem, text);
    }
    IsValueSpecifiedEnum PartNumber(UTF16String& text) const override
    {
        return QMX::Answer(facts_.partNumber, text);
    }
    IsValueSpecifiedEnum Revision(UTF16String& text) const override
    {
        return QMX::Answer(facts_.revision, text);
    }
    IsValueSpecifiedEnum Preprocessor(UTF16String& text) const override
    {
        return QMX::Answer(facts_.preprocessor, text);
    }
    IsValueSpecifiedEnum CreationDate(QMX::Time& time) const override
    {
        return QMX::Answer(facts_.creationDate, time);
    }
    IsValueSpecifiedEnum Authorisation(UTF16String& text) const override
    {
        return QMX::Answer(facts_.authorisation, text);
    }
    IsValueSpecifiedEnum MassUnit(UnitTypeEnum& unit) const override
    {
        return QMX::Answer(facts_.massUnit, unit);
    }
    IsValueSpecifiedEnum TimeUnit(UnitTypeEnum& unit) const override
    {
        return QMX::Answer(facts_.timeUnit, unit);
    }

    // The cast matches the signed index that CustomPropertyAt takes and compares with this count.
    int CustomPropertyCount() const override { return static_cast<int>(facts_.custom.size()); }

    IsValueSpecifiedEnum CustomPropertyAt(int index, QMX::CustomProperty& property) const override
    {
        // The index is signed, so a negative one has to be caught here, before it is used on the
        // vector. With 2 properties, indices 0 and 1 are answered, while -1 and 2 are not
        // specified and leave the property untouched.
        if (index < 0 || index >= CustomPropertyCount())
            return IsValueSpecifiedEnum::NotSpecified;
        property = facts_.custom[index];
        return IsValueSpecifiedEnum::Specified;
    }

private:
    FileFacts facts_;
};

} // namespace

// The facts are taken by value: pass a temporary or a moved value to spare a copy.
std::unique_ptr<QMX::IFileProperties> MakeFileProperties(FileFacts facts)
{
    return std::make_unique<FileProperties>(std::move(facts));
}

} // namespace source
