/*
 * Decodes protobuf bytes into DataSources without generated message classes. ReadMessage matches
 * each tag to a field by its place in VisitFields, and the overloads of Read pick the conversion
 * from the field's C++ type, calling ReadMessage again for nested rows. A wrong wire type throws.
 */
#include "data/DataFile.h"

#include <protozero/pbf_reader.hpp>
#include <stdexcept>

namespace {

using protozero::pbf_reader;
using Wire = protozero::pbf_wire_type;

template <class Message>
void ReadMessage(pbf_reader in, Message& message);

/// The reader itself only asserts this.
pbf_reader& Expect(pbf_reader& in, Wire type) {
    if (in.wire_type() != type) throw std::runtime_error("a field has the wrong wire type");
    return in;
}

void Read(pbf_reader& in, int& value) { value = Expect(in, Wire::varint).get_int32(); }
void Read(pbf_reader& in, float& value) { value = Expect(in, Wire::fixed32).get_float(); }
void Read(pbf_reader& in, std::string& value) { value = Expect(in, Wire::length_delimited).get_string(); }

template <class Row>
void Read(pbf_reader& in, std::shared_ptr<Row>& row) {
    row = std::make_shared<Row>();
    ReadMessage(Expect(in, Wire::length_delimited).get_message(), *row);
}

auto Packed(pbf_reader& in, int) { return in.get_packed_int32(); }
auto Packed(pbf_reader& in, float) { return in.get_packed_float(); }

template <class Element>
void Read(pbf_reader& in, std::vector<Element>& elements) {
    // Numbers in a list may come packed in one block or one per tag; both forms append, so they
    // can also be mixed.
    if constexpr (std::is_arithmetic_v<Element>) {
        if (in.wire_type() == Wire::length_delimited) {
            for (const Element element : Packed(in, Element{})) elements.push_back(element);
            return;
        }
    }
    Read(in, elements.emplace_back());
}

template <class Message>
void ReadMessage(pbf_reader in, Message& message) {
    while (in.next()) {
        const protozero::pbf_tag_type wanted = in.tag();
        protozero::pbf_tag_type number = 0;
        // The first visited field is number 1, so reordering fields or inserting one changes how
        // existing data is read.
        VisitFields(message, [&](std::string_view, auto& field) {
            if (++number == wanted) Read(in, field);
        });
        // A number beyond the last field is unknown here, and its value has to be skipped before
        // next can go on.
        if (wanted > number) in.skip();
    }
}

}  // namespace

DataSources DecodeDataSources(std::string_view bytes) {
    DataSources data;
    ReadMessage(pbf_reader(bytes.data(), bytes.size()), data);
    return data;
}
