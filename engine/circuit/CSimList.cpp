/*
 * Appends netlist rows to a list, finds an entry by name and copies values between lists.
 */
#include "engine/circuit/CSimList.h"

void CSimListFromTable(CSimList& list, std::span<const CSimElement> rows)
{
    list.insert(list.end(), rows.begin(), rows.end());
}

CSimEntry* CSimFindElement(CSimList& list, std::string_view name)
{
    // The first match wins where names repeat.
    const auto found = std::ranges::find(list, name, &CSimEntry::name);
    return found == list.end() ? nullptr : &*found;
}

void CSimCopyElementValues(CSimList& destination, const CSimList& source)
{
    // Pairs entries by position and not by name, so both lists need the same order.
    for (std::size_t i = 0; i < std::min(destination.size(), source.size()); ++i)
        destination[i].value = source[i].value;
}
