/*
 * Writes the tables as Protocol Buffers and prints the schema that describes them. Both walk the
 * same structs with VisitFields and number the fields from 1 in the order of the visit, so that
 * order is the file format. Moving a field, or adding one before others, renumbers those after it,
 * and data written earlier no longer fits. The two walks must keep counting alike.
 */
#include "Encode.h"

#include <fmt/format.h>

#include <protozero/pbf_writer.hpp>

namespace tables {

namespace {

using protozero::pbf_tag_type;
using protozero::pbf_writer;

// Declared ahead because Put for a row calls it, and it calls Put for the fields.
template <class Message>
std::string EncodeMessage(const Message& message);

void Put(pbf_writer& out, pbf_tag_type number, int value) { out.add_int32(number, value); }
void Put(pbf_writer& out, pbf_tag_type number, float value) { out.add_float(number, value); }
void Put(pbf_writer& out, pbf_tag_type number, const std::string& value) { out.add_string(number, value); }

template <class Row>
void Put(pbf_writer& out, pbf_tag_type number, const std::shared_ptr<Row>& row) {
    out.add_message(number, EncodeMessage(*row));
}

// Elements are written one by one under the same number, the unpacked form that proto2 expects by
// default. An empty list writes nothing.
template <class Element>
void Put(pbf_writer& out, pbf_tag_type number, const std::vector<Element>& elements) {
    for (const Element& element : elements) Put(out, number, element);
}

template <class Message>
std::string EncodeMessage(const Message& message) {
    std::string bytes;
    pbf_writer out(bytes);
    pbf_tag_type number = 0;
    // The number rises for an empty list too, so the fields after it keep their numbers.
    VisitFields(message, [&](std::string_view, const auto& field) { Put(out, ++number, field); });
    return bytes;
}

// Overload resolution picks the name by type; the value passed is not looked at.
const char* Scalar(int) { return "int32"; }
const char* Scalar(float) { return "float"; }
const char* Scalar(const std::string&) { return "string"; }

template <class T>
std::string Declare(const T& field) {
    return fmt::format("optional {}", Scalar(field));
}

template <class Element>
std::string Declare(const std::vector<Element>&) {
    return fmt::format("repeated {}", Scalar(Element{}));
}

template <class Row>
std::string Describe(std::string_view type, const Table<Row>&) {
    std::string text = fmt::format("\nmessage {} {{\n", type);
    int number = 0;
    // A default row gives VisitFields something to walk, so a table without rows is still
    // described.
    const Row row;
    VisitFields(row, [&](std::string_view name, const auto& field) {
        text += fmt::format("  {} {} = {};\n", Declare(field), name, ++number);
    });
    return text + "}\n";
}

}  // namespace

std::string Encode(const DataSources& data) { return EncodeMessage(data); }

std::string Schema() {
    std::string root =
        "// The format of DataSources.bytes, as `quellan-tables --schema` prints it.\n"
        "// src/data/DataSources.h says what the fields mean.\n"
        "syntax = \"proto2\";\n\nmessage DataSources {\n";
    std::string rows;
    int number = 0;
    const DataSources data;
    VisitFields(data, [&](std::string_view name, const auto& table) {
        // The message takes the field's name without its prefix: m_ItemData gives "repeated
        // ItemData m_ItemData".
        const std::string_view type = name.substr(std::string_view("m_").size());
        root += fmt::format("  repeated {} {} = {};\n", type, name, ++number);
        rows += Describe(type, table);
    });
    return root + "}\n" + rows;
}

}  // namespace tables
