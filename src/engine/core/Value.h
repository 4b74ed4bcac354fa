#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// A mistake in a content file. The message begins with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a content file: nothing, a scalar, a list or an ordered map. It remembers where it
/// was written, and every accessor throws a ContentError that says so when the piece is of
/// another shape.
class Value {
public:
    enum class Kind : char { Null, Scalar, List, Map };

    Value() = default;
    /// A new, empty value that is blamed on the same line as `origin`.
    Value(Kind kind, const Value& origin) : kind_(kind), line_(origin.line_), file_(origin.file_) {}
    /// A new scalar that is blamed on the same line as `origin`.
    Value(std::string text, const Value& origin) : Value(Kind::Scalar, origin) { text_ = std::move(text); }

    static Value FromYaml(const std::string& yaml, std::string_view fileName);
    /// A form that loads many times faster than YAML.
    static Value FromPacked(std::string_view bytes);
    std::string Packed() const;

    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsScalar() const { return kind_ == Kind::Scalar; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }
    bool Is(std::string_view text) const { return IsScalar() && text_ == text; }

    const std::string& Text() const;
    bool Bool() const;
    long long Integer() const;
    double Number() const;
    float Float() const { return static_cast<float>(Number()); }
    /// A single number fills every axis.
    Vec2 ToVec2() const;
    /// A single number fills every axis; a pair leaves z at `z`.
    Vec3 ToVec3(float z = 0) const;
    Vec4 ToVec4() const;
    /// A palette name with an optional opacity ("ink", "ink/0.5"), a hex colour or three or four numbers.
    Color ToColor() const;

    /// The elements of a list or the values of a map. Nothing counts as empty.
    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    /// The key under which a map holds this value.
    const std::string& Key() const { return key_; }
    /// The value of a map's key, or null.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// The value of a key that must be there.
    const Value& At(std::string_view key) const;

    /// Replaces a key's value in place, or appends it.
    Value& Set(std::string key, Value value);
    void Erase(std::string_view key);

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class ValueCodec;

    Kind kind_ = Kind::Null;
    int line_ = 0;
    const std::string* file_ = nullptr;
    std::string key_;
    std::string text_;
    std::vector<Value> items_;
};

/// The colours that content can name, from content/palette.yaml.
namespace Palette {

void Define(const std::string& name, Color color);
std::optional<Color> Find(std::string_view name);

}  // namespace Palette
