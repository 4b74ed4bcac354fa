#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// An SVG file cut into the pieces that can be referred to: its top-level elements and those of <defs>.
struct SvgSheet {
    struct Piece {
        std::string Attribute(const std::string& name) const;

        std::string tag;
        std::map<std::string, std::string> attributes;
        /// The element as XML. Its ids and references are left as `kIdMark` NAME `kIdMark`, since the
        /// names are only unique within a sheet and need not be valid in XML.
        std::string xml;
        /// The ids that the element and its descendants carry.
        std::vector<std::string> ids;
        int line = 0;
    };

    static constexpr char kIdMark = '\x1F';

    /// On bad XML, `error` says what and where, and `pieces` holds those read before it.
    static SvgSheet Parse(std::string_view svg);

    std::vector<Piece> pieces;
    std::string error;
};
