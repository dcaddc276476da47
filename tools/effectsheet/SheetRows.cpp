/*
 * Gathers each file's rows into families keyed by name and returns them flattened, families in map
 * order.
 */
#include "tools/effectsheet/SheetRows.h"

#include <map>

namespace {

std::map<std::string, std::vector<SheetRow>>& families() {
    // A function-local static, built on first call, so other files' static initialisers can add
    // rows whatever their order.
    static std::map<std::string, std::vector<SheetRow>> byName;
    return byName;
}

}  // namespace

std::vector<SheetRow> sheetRows() {
    std::vector<SheetRow> all;
    for (const auto& [name, rows] : families()) all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

bool addSheetRows(const std::string& family, std::vector<SheetRow> rows) {
    auto& list = families()[family];
    for (SheetRow& r : rows) list.push_back(std::move(r));
    return true;
}
