/*
 * Compares the record dictionary with std::unordered_map, the sheet parser with itself on a tenth
 * of the rows, and Fix64 arithmetic with the bare 64-bit expressions. The constants register pairs
 * of bodies, and the two bodies of a pair draw their input from the same helper: MakeItems,
 * MakeSheet or OverPairs. That input is made before the timing loop starts, so its cost stays out
 * of the figures.
 */
#include <malloc.h>

#include <algorithm>
#include <random>
#include <unordered_map>

#include "ExcelModelBase/ExcelMetaData.h"
#include "ExcelModelBase/Fix64.h"
#include "ExcelModelBase/MultiKeyDictionary.h"
#include "Figures.h"

namespace {

using ExcelModelBase::Fix64;

struct Item {
    std::int32_t id;
    std::string name;
    QUOR_RECORD(Item, (), id, name)
};

using Items = ExcelModelBase::MultiKeyDictionary<Item>;

Items::List MakeItems() {
    Items::List items;
    // Ids run from 0 to 99,999 and the name is derived from the id, so both fields are unique.
    // They have to be, since either one serves as the key: emplace in ThroughTypedMap would
    // silently skip a duplicate.
    for (std::int32_t id = 0; id < 100'000; ++id) {
        items.push_back(std::make_shared<Item>(Item{id, Host::Format("item_of_the_shop_{0}", id)}));
    }
    return items;
}

/// Finds every record once, in a shuffled order.
template <class Key>
void LookUpAll(benchmark::State& state, const Items::List& items, Key Item::* field, auto find) {
    // The keys are copied out and shuffled before the timing, so that lookups do not follow the
    // order in which the records were allocated. One timed iteration then covers the whole list,
    // not a single key.
    std::vector<Key> keys;
    for (const auto& item : items) {
        keys.push_back((*item).*field);
    }
    std::ranges::shuffle(keys, std::mt19937(1));
    for (auto _ : state) {
        for (const Key& key : keys) {
            benchmark::DoNotOptimize(find(key));
        }
    }
}

template <class Key>
Bench::Body ThroughGetter(const char* name, Key Item::* field) {
    // Copies the pointer `name`, not its text, so the caller must pass a string that lives until
    // the measurement, as a literal does.
    return [=](benchmark::State& state) {
        const Items items({name}, MakeItems(), std::type_identity<Item>());
        // The getter is fetched once, in the capture, which keeps the search for the column's name
        // out of the timed lookups.
        LookUpAll(state, items.ToList(), field, [getter = items[name]](const Key& key) { return getter[key].get(); });
    };
}

template <class Key>
Bench::Body ThroughTypedMap(Key Item::* field) {
    return [=](benchmark::State& state) {
        const Items::List items = MakeItems();
        // Holds bare pointers; `items` owns the records and has to stay alive while the map is in
        // use.
        std::unordered_map<Key, Item*> map;
        for (const auto& item : items) {
            map.emplace((*item).*field, item.get());
        }
        LookUpAll(state, items, field, [&](const Key& key) { return map.find(key)->second; });
    };
}

const Bench::Ratio byInteger("DictionGetter by integer, 100,000 records / std::unordered_map", 1.5,
                             ThroughGetter("id", &Item::id), ThroughTypedMap(&Item::id));
const Bench::Ratio byText("DictionGetter by text, 100,000 records / std::unordered_map", 1.5,
                          ThroughGetter("name", &Item::name), ThroughTypedMap(&Item::name));

/// Twenty columns: two keys, then numbers, texts and lists.
ExcelModel::Sheet MakeSheet(int rows) {
    constexpr std::array<std::pair<const char*, const char*>, 6> Kinds = {{{"int", "1200"},
                                                                           {"string", "a short text"},
                                                                           {"float", "0.75"},
                                                                           {"boolean", "true"},
                                                                           {"intlist", "{1,2,3}"},
                                                                           {"intlist2", "{1,2}|{3}"}}};
    // Five heading rows come first. Rows 0 and 1 stay blank, rows 2 to 4 receive the field's name,
    // its mark and its type, and the records follow from row 5.
    ExcelModel::Sheet sheet(5, std::vector<std::string>(20));
    std::vector<std::string> record;
    for (std::size_t column = 0; column < 20; ++column) {
        // The six kinds repeat across the columns: column 6 is an int again, and column 19 is a
        // string, as 19 % 6 is 1.
        const auto [type, cell] = Kinds[column % Kinds.size()];
        sheet[2][column] = Host::Format("field{0}", column);
        sheet[3][column] = column < 2 ? "ck" : "c";
        sheet[4][column] = type;
        record.emplace_back(cell);
    }
    for (int row = 0; row < rows; ++row) {
        // The row's number replaces the sample cells in both key columns, so no two rows share a
        // key. Column 0 is an int and column 1 a string, and a number such as "7" fits either.
        record[0] = record[1] = std::to_string(row);
        sheet.push_back(record);
    }
    return sheet;
}

Bench::Body ParseAndCheck(int rows) {
    return [rows](benchmark::State& state) {
        const ExcelModel::Sheet sheet = MakeSheet(rows);
        for (auto _ : state) {
            // Each parse gets fresh memory, as a tool's only parse does. Left alone, the allocator keeps the pages of
            // the small result and gives back those of the large one, so only one side would pay for page faults.
            state.PauseTiming();
            malloc_trim(0);
            state.ResumeTiming();
            ExcelModel::ExcelMetaData::Parse("Bench", sheet, "cn").CheckDataValid("Bench");
        }
    };
}

// Ten times the rows may take at most 12 times as long: linear growth gives about 10, quadratic
// growth about 100.
const Bench::Ratio parsing("Sheet of 20 columns, parsed and checked: 100,000 rows / 10,000", 12, ParseAndCheck(100'000),
                           ParseAndCheck(10'000));

/// Runs an expression on raw values over a thousand pairs.
Bench::Body OverPairs(auto expression) {
    return [expression](benchmark::State& state) {
        std::mt19937 random(1);
        // 1,001 values make 1,000 overlapping pairs: (0, 1), (1, 2) and so on up to (999, 1000).
        std::vector<std::int64_t> raws(1'001);
        // Gives 1 to 4,096,000. Zero is left out because the quotients divide by these values, and
        // the upper bound keeps x * y below 2^44, well within 64 bits.
        std::ranges::generate(raws, [&] { return 1 + random() % 4'096'000; });
        for (auto _ : state) {
            for (std::size_t i = 0; i + 1 < raws.size(); ++i) {
                benchmark::DoNotOptimize(expression(raws[i], raws[i + 1]));
            }
        }
    };
}

Bench::Body OverFix64Pairs(auto operation) {
    return OverPairs([=](auto x, auto y) { return operation(Fix64::FromRaw(x), Fix64::FromRaw(y)).RawValue(); });
}

const Bench::Ratio sums("Fix64 sum / the bare 64-bit expression", 1.1, OverFix64Pairs(std::plus()),
                        OverPairs([](auto x, auto y) { return x + y; }));
// The raw product carries the scale of 4096 twice, and the shift takes one of them off: 1.5 * 2 is
// (6144 * 8192) >> 12 = 12288, which is 3.
const Bench::Ratio products("Fix64 product / the bare 64-bit expression", 1.1, OverFix64Pairs(std::multiplies()),
                            OverPairs([](auto x, auto y) { return (x * y) >> 12; }));
// Here the shift comes first, so that the division keeps the fraction: 3 / 2 is (12288 << 12) /
// 8192 = 6144, which is 1.5.
const Bench::Ratio quotients("Fix64 quotient / the bare 64-bit expression", 1.1, OverFix64Pairs(std::divides()),
                             OverPairs([](auto x, auto y) { return (x << 12) / y; }));

}  // namespace
