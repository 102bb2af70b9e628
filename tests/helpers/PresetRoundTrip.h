#pragma once

#include "tests/helpers/PresetText.h"

/// Whatever the reader makes of `bytes` can be written, and reads back the same: the names exactly, and the values to
/// the six digits that the file keeps.
inline bool SurvivesRoundTrip(const std::string& bytes)
{
    const ParsedPresets first(bytes);
    const std::string written = PresetText(first.list);
    const ParsedPresets second(written);

    const auto alike = [](const PresetPtr& a, const PresetPtr& b) {
        return a->name == b->name && a->plug == b->plug && a->version == b->version && a->numparam() == b->numparam();
    };
    return second.error.empty() && std::ranges::equal(first.list, second.list, alike) &&
           PresetText(second.list) == written;
}
