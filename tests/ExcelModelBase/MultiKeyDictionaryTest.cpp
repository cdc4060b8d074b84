/*
 * Checks a list of records that can also be looked up by several key fields. The dictionary is
 * built in three ways: by asking records through GetKey, by reading their public fields, or from
 * finished maps. Indexing it with a field name gives a getter, and indexing the getter with a key
 * gives the record or null. A failed lookup is quiet, while a bad key found during construction
 * raises and names the items.
 */
#include "ExcelModelBase/MultiKeyDictionary.h"

#include <gmock/gmock.h>

#include "Support/Allocations.h"

namespace ExcelModelBase {
namespace {

using testing::ElementsAre;

struct Hero : ConfigBase {
    Hero(std::int32_t heroId, std::string heroName, float heroSpeed = 0)
        : id(heroId), name(std::move(heroName)), speed(heroSpeed) {}

    // Compares names in exact lower case. The tests pass "ID" and still find records, so the
    // dictionary must lower the name before it asks. speed and skills get a null key here although
    // they are public fields, which lets the tests tell the two ways of reading keys apart.
    ConfigKey GetKey(std::string_view keyName) const override {
        if (keyName == "id") {
            return id;
        }
        return keyName == "name" ? ConfigKey(name) : nullptr;
    }

    std::int32_t id;
    std::string name;
    float speed;
    std::vector<std::int32_t> skills = {1, 2};
    QUOR_RECORD(Hero, (), id, name, speed, skills)
};

using Heroes = MultiKeyDictionary<Hero>;
constexpr std::type_identity<Hero> HeroType;

class MultiKeyDictionaryTest : public testing::Test {
protected:
    // Long enough to need heap storage, so a lookup that copied the text would show up in the
    // allocation count below.
    const std::string longName = "A name too long for a string's own storage";
    const std::shared_ptr<Hero> ada = std::make_shared<Hero>(5, "Ada", 0.0f);
    const std::shared_ptr<Hero> bo = std::make_shared<Hero>(0, longName, NAN);
    const Heroes::List both = {ada, bo};
};

TEST_F(MultiKeyDictionaryTest, RecordsAreFoundByEachKeyFieldNamedInAnyCase) {
    // The argument order picks the way: list first asks GetKey, names first with the type reads
    // the public fields. Both must behave alike.
    for (const Heroes& heroes : {Heroes(both, {"ID", "name"}), Heroes({"ID", "name"}, both, HeroType)}) {
        EXPECT_EQ(heroes["id"][5], ada);
        EXPECT_EQ(heroes["Id"][0], bo);
        EXPECT_EQ(heroes["NAME"]["Ada"], ada);
        EXPECT_EQ(heroes["name"][bo->GetKey("name")], bo);
        EXPECT_THAT(std::vector(heroes.begin(), heroes.end()), ElementsAre(ada, bo));
    }
}

TEST_F(MultiKeyDictionaryTest, AMissOfValueTypeOrFieldGivesNoRecord) {
    const Heroes heroes(both, {"id", "name"});
    // The stored key is the 32-bit integer 5. Its equals in other types must miss, because the
    // type is part of the key.
    for (const ConfigKey& key : std::vector<ConfigKey>{6, std::int64_t{5}, 5.0f, "5", false}) {
        EXPECT_EQ(heroes["id"][key], nullptr) << KeyToString(key);
    }
    EXPECT_FALSE(heroes["name"]["ada"] || heroes["name"][nullptr] || heroes["speed"][0.0f] || DictionGetter<Hero>()[5]);
    EXPECT_THROW(heroes[std::nullopt], Host::ArgumentError);

    const char* const noText = nullptr;
    EXPECT_FALSE(heroes["name"][noText]);
    EXPECT_THROW(heroes[noText], Host::ArgumentError);
    EXPECT_EQ(KeyToString(noText), "null");
}

TEST_F(MultiKeyDictionaryTest, ATextFindsNoRecordOfAnotherTypeWhoseHashIsTheSame) {
    struct Numbered : ConfigBase {
        ConfigKey GetKey(std::string_view) const override { return number; }
        ConfigKey number;
    };
    const auto record = std::make_shared<Numbered>();
    for (const std::string& text : {std::string("Ada"), longName}) {
        // A 64-bit integer is its own hash.
        record->number = static_cast<std::int64_t>(std::hash<std::string_view>()(text));
        const MultiKeyDictionary<Numbered> records({record}, {"number"});
        EXPECT_EQ(records["number"][std::get<std::int64_t>(record->number)], record);
        EXPECT_FALSE(records["number"][text] || records["number"][text.c_str()] || records["number"][ConfigKey(text)])
            << text;
    }
}

TEST_F(MultiKeyDictionaryTest, FloatKeysGoByValueAndListKeysByIdentity) {
    const Heroes heroes({"speed", "skills"}, both, HeroType);
    // -0.0f finds the record stored under 0.0f, and a NaN finds another NaN of either sign. The
    // two skills lists hold the same numbers, so comparing contents would make them duplicates;
    // identity keeps them apart.
    EXPECT_EQ(heroes["speed"][-0.0f], ada);
    EXPECT_EQ(heroes["speed"][-NAN], bo);
    EXPECT_EQ(heroes["skills"][bo->skills], bo);
}

TEST_F(MultiKeyDictionaryTest, AskingRecordsForKeysPassesOverWhatIsNoRecord) {
    struct Item {
        virtual ~Item() = default;
    };
    struct HeroItem : Item, Hero {
        using Hero::Hero;
    };
    const auto hero = std::make_shared<HeroItem>(1, "Cy");
    // Item does not derive from ConfigBase, so the record type must be found at run time. The null
    // and the plain Item get no key but still count in the list.
    const MultiKeyDictionary<Item> items({nullptr, std::make_shared<Item>(), hero}, {"id"});
    EXPECT_EQ(items["id"][1], hero);
    EXPECT_EQ(items.ToList().size(), 3);
}

TEST_F(MultiKeyDictionaryTest, BadKeysRaiseAndSayWhere) {
    const auto raises = [](const char* text) {
        return testing::ThrowsMessage<Host::ArgumentError>(testing::StrEq(text));
    };
    const auto twin = std::make_shared<Hero>(7, "Ada");
    // ada and twin share a name but not an id, so the same list passes with one field and fails
    // with two. Positions count from 0.
    EXPECT_NO_THROW(Heroes({bo, ada, twin}, {"id"}));
    EXPECT_THAT([&] { Heroes({bo, ada, twin}, {"id", "name"}); }, raises("Items 1 and 2 share the key name: Ada"));
    EXPECT_THAT([&] { Heroes({"id"}, {ada, ada}, HeroType); }, raises("Items 0 and 1 share the key id: 5"));
    EXPECT_THAT([&] { Heroes({ada}, {"speed"}); }, raises("The key speed of item 0 is null"));
    EXPECT_THAT([&] { Heroes({ada}, {"id", "ID"}); }, raises("The key field id is named twice"));
    // The list is empty, so the field is checked against the type, not against a record.
    EXPECT_THAT([&] { Heroes({"Rank"}, {}, HeroType); }, raises("Hero has no public field rank that can be a key"));
    EXPECT_THAT([&] { Heroes({"id"}, {ada, nullptr}, HeroType); }, raises("Item 1 is not a Hero"));
}

TEST_F(MultiKeyDictionaryTest, TheListAndMapsAreTakenOverAndStayApart) {
    Heroes::List list = {ada};
    const auto* storage = list.data();
    const auto byId = std::make_shared<Heroes::Map>();
    byId->TryAdd(5, ada);
    Heroes heroes(Heroes::Maps{{"id", byId}}, std::move(list));
    // The same storage address proves that the list was moved, not copied. Replacing the list
    // afterwards leaves the maps alone: ada is still found by id and bo is not.
    EXPECT_EQ(heroes.ToList().data(), storage);

    heroes.ToList() = {bo};
    EXPECT_THAT(std::vector(heroes.begin(), heroes.end()), ElementsAre(bo));
    EXPECT_EQ(&heroes["id"][5], byId->Find(5));
    EXPECT_EQ(heroes["id"][0], nullptr);
}

TEST_F(MultiKeyDictionaryTest, AGetterOutlivesItsDictionaryAndAllocatesNothing) {
    // The dictionaries are temporaries that end with these statements, so the getters must keep
    // their maps alive themselves.
    const auto byId = Heroes(both, {"id"})["id"];
    const auto byName = Heroes(both, {"name"})["name"];
    bool isFound = false;
    const auto lookUp = [&] {
        // The result is kept for a check of its own, since a lookup that misses might also
        // allocate nothing.
        isFound = byId[5] && byName[longName] && byName[longName.c_str()] && byName[std::string_view(longName)];
    };
    EXPECT_EQ(Support::CountAllocations(lookUp), 0);
    EXPECT_TRUE(isFound);
}

}  // namespace
}  // namespace ExcelModelBase
