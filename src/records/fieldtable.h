#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// One field of a fixed-size record: its name (the control's name without its
// prefix), the control's prefix, where it lies and how wide it is.
struct FieldSpec {
    std::string_view name;
    std::string_view controlPrefix; // "txt", "lbl" or "chk"
    int offset;
    int width;
};

// A field as a record's table writes it: its place follows from the widths
// of the fields before it.
struct FieldWidth {
    std::string_view name;
    std::string_view controlPrefix;
    int width;
};

// The fields in file order, each starting where the one before it ends.
template <std::size_t N>
constexpr std::array<FieldSpec, N> packedFields(const FieldWidth (&fields)[N])
{
    std::array<FieldSpec, N> placed{};
    int next = 0;
    for (std::size_t i = 0; i < N; ++i) {
        placed[i] = {fields[i].name, fields[i].controlPrefix, next, fields[i].width};
        next += fields[i].width;
    }
    return placed;
}

// Checks at compile time that the fields of a table are packed with no gaps
// and end exactly at the record's size.
template <std::size_t N>
constexpr bool fieldsArePacked(const std::array<FieldSpec, N> &fields, int recordSize)
{
    int next = 0;
    for (const FieldSpec &field : fields) {
        if (field.offset != next || field.width <= 0)
            return false;
        next += field.width;
    }
    return next == recordSize;
}
