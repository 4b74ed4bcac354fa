// The two stored forms of a Value: YAML, as it is written, and the packed form that ships.

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>
#include <set>

#include "engine/core/Value.h"

// Reads and writes Value's private fields for both forms, as its friend. Each direction is one
// recursive function over the tree, and the file name is handed down from parent to child.
class ValueCodec {
public:
    static const std::string* FileNamed(std::string_view name) {
        // Set nodes do not move, so the pointers in Values stay valid; the set is never destroyed,
        // so they last through shutdown too. Equal names share one pointer, which lets Pack
        // compare files by address.
        static auto& names = *new std::set<std::string, std::less<>>;
        return &*names.emplace(name).first;
    }

    static Value FromNode(const YAML::Node& node, const std::string* file) {
        Value value;
        value.file_ = file;
        // YAML marks count lines from zero. A null node matches none of the branches below and
        // keeps Kind::Null.
        value.line_ = node.Mark().line + 1;
        if (node.IsScalar()) {
            value.kind_ = Value::Kind::Scalar;
            value.text_ = node.Scalar();
        } else if (node.IsSequence()) {
            value.kind_ = Value::Kind::List;
            for (const auto& item : node) value.items_.push_back(FromNode(item, file));
        } else if (node.IsMap()) {
            value.kind_ = Value::Kind::Map;
            for (const auto& entry : node) {
                const std::string& key = entry.first.Scalar();
                Value item = FromNode(entry.second, file);
                item.line_ = entry.first.Mark().line + 1;
                // Set would silently replace the first value, so duplicates have to be caught
                // before it.
                if (value.Find(key)) item.Fail(fmt::format("\"{}\" is given twice", key));
                value.Set(key, std::move(item));
            }
        }
        return value;
    }

    static void Pack(const Value& value, const std::string* outerFile, protozero::pbf_writer& out) {
        out.add_int32(kKind, static_cast<int>(value.kind_));
        out.add_int32(kLine, value.line_);
        // A file is stored only where it differs from the parent's. It must precede the items,
        // because Unpack hands each child the file it has read so far.
        if (value.file_ && value.file_ != outerFile) out.add_string(kFile, *value.file_);
        if (!value.key_.empty()) out.add_string(kKey, value.key_);
        if (!value.text_.empty()) out.add_string(kText, value.text_);
        for (const Value& item : value.items_) {
            // The nested writer fills in the item's length when it is destroyed, so it must go out
            // of scope before `out` is written to again.
            protozero::pbf_writer nested(out, kItem);
            Pack(item, value.file_, nested);
        }
    }

    static Value Unpack(protozero::pbf_reader in, const std::string* outerFile) {
        Value value;
        value.file_ = outerFile;
        while (in.next()) {
            // The reader only asserts that a field is of the kind asked for, and a damaged pack must not end the game.
            if (in.tag() >= kKind && in.tag() <= kItem && in.wire_type() != WireOf(in.tag()))
                throw ContentError(fmt::format("the packed content has field {} of the wrong kind", in.tag()));
            switch (in.tag()) {
                case kKind: value.kind_ = KindOf(in.get_int32()); break;
                case kLine: value.line_ = in.get_int32(); break;
                case kFile: value.file_ = FileNamed(in.get_string()); break;
                case kKey: value.key_ = in.get_string(); break;
                case kText: value.text_ = in.get_string(); break;
                case kItem: value.items_.push_back(Unpack(in.get_message(), value.file_)); break;
                // Fields with unknown tags are passed over.
                default: in.skip();
            }
        }
        return value;
    }

private:
    // These numbers are stored in the packed bytes, so renumbering them would misread existing
    // packs. A tag added after kItem also needs the upper bound of the check in Unpack moved, and
    // its wire type in WireOf.
    enum Tag : protozero::pbf_tag_type { kKind = 1, kLine, kFile, kKey, kText, kItem };

    static protozero::pbf_wire_type WireOf(protozero::pbf_tag_type tag) {
        return tag == kKind || tag == kLine ? protozero::pbf_wire_type::varint
                                            : protozero::pbf_wire_type::length_delimited;
    }

    // Checked before the cast, since a number outside the enum would make a Value that is neither
    // null, scalar, list nor map.
    static Value::Kind KindOf(int number) {
        if (number < static_cast<int>(Value::Kind::Null) || number > static_cast<int>(Value::Kind::Map))
            throw ContentError(fmt::format("the packed content has a piece of kind {}", number));
        return static_cast<Value::Kind>(number);
    }
};

Value Value::FromYaml(const std::string& yaml, std::string_view fileName) {
    try {
        return ValueCodec::FromNode(YAML::Load(yaml), ValueCodec::FileNamed(fileName));
    } catch (const YAML::Exception& failure) {
        // Only parser errors are reworded here; a ContentError from FromNode passes through with
        // its own place.
        throw ContentError(fmt::format("{}:{}: {}", fileName, failure.mark.line + 1, failure.msg));
    }
}

Value Value::FromPacked(std::string_view bytes) {
    try {
        return ValueCodec::Unpack(protozero::pbf_reader(bytes.data(), bytes.size()), nullptr);
    } catch (const protozero::exception& failure) {
        throw ContentError(fmt::format("the packed content is damaged: {}", failure.what()));
    }
}

std::string Value::Packed() const {
    std::string bytes;
    protozero::pbf_writer out(bytes);
    ValueCodec::Pack(*this, nullptr, out);
    return bytes;
}
