#include "Host/System/MaskSecrets.h"

#include <optional>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "Host/System/Format.h"
#include "Host/System/Json.h"
#include "Host/System/Text.h"

namespace Host {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

TEST(MaskSecretsTest, MasksTheValuesOfSecretKeysAndNothingElse) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"password":"a","newPassword":"b","token":"c","userToken":"d","thirdToken":"e","openKey":"f","pfkey":"g"})",
         R"({"password":***,"newPassword":***,"token":***,"userToken":***,"thirdToken":***,"openKey":***,"pfkey":***})"},
        {R"({"verCode":"1","verifyCode":2,"retCode":3})", R"({"verCode":***,"verifyCode":***,"retCode":3})"},
        {R"({"idCard":"1","idNum":"2","cardValue":"3","isBindIdCard":1})",
         R"({"idCard":***,"idNum":***,"cardValue":***,"isBindIdCard":1})"},
        {R"({"sign":"a","token":"b","design":"c"})", R"({"sign":***,"token":***,"design":"c"})"},
        {R"({"sign":"a","retDes":"The token has expired"})", R"({"sign":"a","retDes":"The token has expired"})"},
        {R"({"TOKEN":-12.5e3,"PassWord":null,"a":1})", R"({"TOKEN":***,"PassWord":***,"a":1})"},
        {"{\"token\" \t:\r\n \"a b\",\"b\":2}", "{\"token\" \t:\r\n ***,\"b\":2}"},
        {R"({"token":"a\",\"b}\\","c":"\\"})", R"({"token":***,"c":"\\"})"},
        {R"([{"token":{"a":["}",1],"b":2},"c":3}])", R"([{"token":***,"c":3}])"},
        {R"({"a":"token","tokens":"b","c":["password","d"]})", R"({"a":"token","tokens":"b","c":["password","d"]})"},
        // Keys as the JSON reader reads them, and a "sign" that holds what it would hide.
        {R"({"\u0074oken":"S","pass\u0077ord":"S","\u0061":1})",
         R"({"\u0074oken":***,"pass\u0077ord":***,"\u0061":1})"},
        {R"({"Sign":"a","token":"b","pass%77ord":"c"})", R"({"Sign":***,"token":***,"pass%77ord":***})"},
        {R"({"sign":{"token":"S"},"a":1})", R"({"sign":***,"a":1})"},
        {R"({"sign":[1,"{\"token\":\"S\"}"]})", R"({"sign":***})"},
        {R"({"sign":{"sign":"abcdef"},"token":"t"})", R"({"sign":***,"token":***})"},
        {R"({"sign":"abcdef","a":[{"sign":"b"},{"\u0073ign":"cd"}],"token":"t"})",
         R"({"sign":***,"a":[{"sign":***},{"\u0073ign":***}],"token":***})"},
        {"\xEF\xBB\xBF{\"token\":\"S\"}", "\xEF\xBB\xBF{\"token\":***}"},
        // A key is a text of its own.
        {R"({"token=S&password":1})", R"({"token***":***})"},
        {R"({"retCode":0,"back=1&token=S&password":"x","a":1})", R"({"retCode":0,"back=1&token***":***,"a":1})"},
    };
    for (auto [plain, masked] : cases) {
        for (int depth = 0; depth < 5; ++depth) {
            EXPECT_EQ(MaskSecrets(plain), masked);
            plain = R"({"data":)" + Host::Json::Write(plain) + '}';
            masked = R"({"data":)" + Host::Json::Write(masked) + '}';
        }
    }
}

TEST(MaskSecretsTest, WhatIsNotJsonEndsAtTheFirstSecretsName) {
    const std::pair<const char*, const char*> cases[] = {
        {"<html>Bad Gateway", "<html>Bad Gateway"},
        {"{'a':1,'token':'S'}", "{'a':1,'token***"},
        {"a=1&userToken=S&password=S", "a=1&userToken***"},
        {"<IDNUM>S</IDNUM>", "<IDNUM***"},
        {R"({"token":"a"b,S"})", R"({"token***)"},
        {"<p>{&quot;password&quot;:&quot;S&quot;}", "<p>{&quot;password***"},
        {R"({"sign":"S","password":"S)", R"({"sign"***)"},
        {"userToken|S", "userToken***"},
        {"a=1&pass%77ord=S&token=S", "a=1&pass%77ord***"},
        {R"(<p>{"\u0074oken":"S"})", R"(<p>{"\u0074oken***)"},
        {"https://h/cb token=S", "https://h/cb token***"},  // An address ends before a blank.
        // The same inside a text of well-formed JSON.
        {R"({"data":"{\"token\":\"a\"b,S\"}","b":1})", R"({"data":"{\"token***","b":1})"},
        {R"({"url":"http://a/?token=S","b":1})", R"({"url":"http://a/?token***","b":1})"},
        {R"({"back":"https%3A%2F%2Fh%2Fcb%3Ftoken%3DS"})", R"({"back":"https%3A%2F%2Fh%2Fcb%3Ftoken***"})"},
        {R"({"body":"a%3D1%26password%3DS"})", R"({"body":"a%3D1%26password***"})"},
        {R"({"a=1&token=S":1})", R"({"a=1&token***":1})"},
        {R"("{\u0022token\u0022:\u0022S\u005c\u0022,S\u0022,\u0022b\u0022:1}")", R"("{\"token\":***,\"b\":1}")"},
    };
    for (const auto& [plain, masked] : cases) {
        EXPECT_EQ(MaskSecrets(plain), masked);
    }

    std::string deep = R"({"token":"#"})";
    for (int depth = 0; depth < 100; ++depth) {  // These escapes do not double at each level, as ours would.
        deep = '"' + Host::ReplaceAll(Host::ReplaceAll(deep, "\\", "\\u005c"), "\"", "\\u0022") + '"';
    }
    EXPECT_THAT(MaskSecrets(deep), Not(HasSubstr("#")));

    const std::string whole = Host::Json::Write(Host::Json::Write(R"({"token":"#\"#,#\\#","password":[1,"#"]})"));
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        EXPECT_THAT(MaskSecrets(whole.substr(0, size)), Not(HasSubstr("#")));
    }
}

TEST(MaskSecretsTest, InsideAStringANameStartsASecretOnlyWhereItsSeparatorFollows) {
    const std::pair<std::string, std::string> cases[] = {
        {"token x:", "token x:"},
        {"The login token expires after 30 days. Details: https://help.example.com/login",
         "The login token expires after 30 days. Details: https://help.example.com/login"},
        {"Wrong verCode, retry at 12:30", "Wrong verCode, retry at 12:30"},
        {"Forgot your password? Reset it at https://h/reset", "Forgot your password? Reset it at https://h/reset"},
        // More than 16 readings, none of them with a name.
        {R"(\\u0041 %25252541 café)", R"(\\u0041 %25252541 café)"},
        {"token : S", "token***"},
        {"Your token expired; token\t= S", "Your token expired; token***"},
        {R"('token' :S)", "'token***"},
        {R"(\"idNum\":S)", R"(\"idNum***)"},
        {"<cardValue>S", "<cardValue***"},
        {"pass%77ord%3DS", "pass%77ord***"},
        {"https://h/cb token=S", "https://h/cb token***"},
        // A stretch of more than 16 readings that holds a name is cut where its escapes begin, and only there.
        {R"(a %2525252541 b=\\\\\\\\\\\\\\\\u0074oken%3DS)", R"(a %2525252541 b=***)"},
        {R"(\\\\\\\\\\\\\\\\u0041 pass%2525252525252525252577ord=S)", R"(\\\\\\\\\\\\\\\\u0041 pass***)"},
    };
    for (const auto& [plain, masked] : cases) {
        std::string text = R"({"m":)" + Host::Json::Write(plain) + '}';
        std::string expected = R"({"m":)" + Host::Json::Write(masked) + '}';
        for (int depth = 0; depth < 4; ++depth) {
            EXPECT_EQ(MaskSecrets(text), expected) << plain;
            text = R"({"data":)" + Host::Json::Write(text) + '}';
            expected = R"({"data":)" + Host::Json::Write(expected) + '}';
        }
    }
}

TEST(MaskSecretsTest, AnAddressKeepsAllButItsPasswordAndTheSecretsInItsQueryAndFragment) {
    const std::pair<std::string, std::string> addresses[] = {
        {"http://h/account/done?token=S", "http://h/account/done?token***"},
        {"https://h/account/password", "https://h/account/password"},
        {"https://h/reset_password?next=/token&b=1", "https://h/reset_password?next=/token&b=1"},
        {"https://h/p#access_token=S", "https://h/p#access_token***"},
        {"https://h/cb?back=https%3A%2F%2Fx%2F%3Fpass%2577ord%3DS",
         "https://h/cb?back=https%3A%2F%2Fx%2F%3Fpass%2577ord***"},
        {"https://h/api/token:refresh?a=1", "https://h/api/token:refresh?a=1"},
        // The password of the user, which is all that follows the first ':' before the host.
        {"https://player:S@store.example.com/app", "https://player:***@store.example.com/app"},
        {"http://u:S@h:8080/final?token=S#x", "http://u:***@h:8080/final?token***"},
        {"ftp://:S:S@h", "ftp://:***@h"},
        {"https://u:S@S@h/a", "https://u:***@h/a"},
        {"https://u:S@h?a=1", "https://u:***@h?a=1"},
        {"https://u:S@h#a", "https://u:***@h#a"},
        {"https://player@h/app", "https://player@h/app"},
        {"https://u:@h/", "https://u:@h/"},
        {"https://h:8080/u:S@x?a=1#b:c@d", "https://h:8080/u:S@x?a=1#b:c@d"},
    };
    for (const auto& [plain, masked] : addresses) {
        EXPECT_EQ(MaskSecrets(plain), masked);
        EXPECT_EQ(MaskSecrets(R"({"url":)" + Host::Json::Write(plain) + '}'),
                  R"({"url":)" + Host::Json::Write(masked) + '}');
        EXPECT_EQ(MaskAddresses(plain).value_or(plain), masked);
    }

    EXPECT_EQ(MaskSecrets(R"({"url":"https:\/\/u:S@h\/a","mail":"u:S@h"})"),
              R"({"url":"https://u:***@h/a","mail":"u:S@h"})");

    const std::pair<std::string, std::string> lines[] = {
        {"status: 404 from http://h/gone?password=S", "status: 404 from http://h/gone?password***"},
        {"remote pkgUrl:https://h/a.apk?token=S\n2: ftp://h/b#idNum=S ok",
         "remote pkgUrl:https://h/a.apk?token***\n2: ftp://h/b#idNum*** ok"},
        {R"(<a href="http://h/?verCode=S">token=S</a>)", R"(<a href="http://h/?verCode***">token=S</a>)"},
        {R"(Send Msg: {"data":"{\"deviceToken\":\"d\"}","sign":"s"})",
         R"(Send Msg: {"data":"{\"deviceToken\":\"d\"}","sign":"s"})"},
        {"://?token=S 1://?token=S", "://?token=S 1://?token=S"},
        {"Opening https://player:S@store.example.com/app for player:S@x",
         "Opening https://player:***@store.example.com/app for player:S@x"},
    };
    for (const auto& [plain, masked] : lines) {
        EXPECT_EQ(MaskAddresses(plain).value_or(plain), masked);
    }
}

TEST(MaskSecretsTest, ThePasswordOfAnAddressIsHiddenInEveryReadingOfItsEscapes) {
    const std::pair<std::string, std::string> cases[] = {
        {"cannot open https://u:S@h/a now", "cannot open https://u:***@h/a now"},
        {R"({"retDes":"cannot open https:\/\/u:S@h\/a now"})", R"({"retDes":"cannot open https://u:***@h/a now"})"},
        {R"(<p>{"retDes":"cannot open https:\/\/u:S@h\/a now")",
         R"(<p>{"retDes":"cannot open https:\/\/u:***@h\/a now")"},
        {R"(https:\/\/u:S\u0040h\/a)", R"(https:\/\/u:***\u0040h\/a)"},
        {"mirror=https%3A%2F%2Fu%3AS%40h%2Fa", "mirror=https%3A%2F%2Fu%3A***%40h%2Fa"},
        {"mirror=https%253A%252F%252Fu%253AS%2540h", "mirror=https%253A%252F%252Fu%253A***%2540h"},
        {R"({"body":"mirror=https%3A%2F%2Fu%3AS%40h%2Fa"})", R"({"body":"mirror=https%3A%2F%2Fu%3A***%40h%2Fa"})"},
        {"https%3A%2F%2Fu%3AS%2540x%40h", "https%3A%2F%2Fu%3A***%40h"},
        // An address inside another's query.
        {"https://h/cb?mirror=https%3A%2F%2Fu%3AS%40h%2Fa", "https://h/cb?mirror=https%3A%2F%2Fu%3A***%40h%2Fa"},
        {"https://h/cb?next=https://u:S@x/a&token=S", "https://h/cb?next=https://u:***@x/a&token***"},
        // Beyond 16 readings, a stretch between blanks that reads in more ways itself is hidden whole.
        {R"(\\\\\\\\\\\\\\\\u0041 %2525252541 mirror=https%3A%2F%2Fu%3AS%40h)",
         R"(\\\\\\\\\\\\\\\\u0041 %2525252541 mirror=https%3A%2F%2Fu%3A***%40h)"},
        {R"(x %2525252541:\\\\\\\\\\\\\\\\u0041:https%3A%2F%2Fu%3AS%40h y)", "x *** y"},
        // A key of JSON is a text of its own.
        {R"({"https://u:S@h/a":1})", R"({"https://u:***@h/a":1})"},
        {R"({"https:\/\/u:S@h\/a":1})", R"({"https://u:***@h/a":1})"},
        {R"({"mirror=https%3A%2F%2Fu%3AS%40h":1})", R"({"mirror=https%3A%2F%2Fu%3A***%40h":1})"},
        // Neither a mail address nor a time nor a ratio is an address.
        {R"({"retDes":"Write to ann@h at 12:30, room 3:4@x"})", R"({"retDes":"Write to ann@h at 12:30, room 3:4@x"})"},
        {"to=ann%40h&at=12%3A30&room=3%3A4%40x", "to=ann%40h&at=12%3A30&room=3%3A4%40x"},
        {R"(<p>ann\u0040h 12\u003a30 3:4\u0040x)", R"(<p>ann\u0040h 12\u003a30 3:4\u0040x)"},
        {"https://h/a?to=ann%40h&at=12%3A30&ratio=3%3A4%40x", "https://h/a?to=ann%40h&at=12%3A30&ratio=3%3A4%40x"},
        {"mirror=https%3A%2F%2Fann%40h%2Fa", "mirror=https%3A%2F%2Fann%40h%2Fa"},
    };
    for (const auto& [plain, masked] : cases) {
        EXPECT_EQ(MaskSecrets(plain), masked);
    }
}

TEST(MaskSecretsTest, MembersAreMaskedAsTheMembersOfAJsonObjectAre) {
    const std::pair<Members, Members> cases[] = {
        {{{"sign", "0f3a"}, {"a", "1"}}, {{"sign", "0f3a"}, {"a", "1"}}},
        {{{"sign", "0f3a"}, {"a=1&token=S", "x"}}, {{"sign", "***"}, {"a=1&token***", "x"}}},
        {{{"sign", "token=S"}}, {{"sign", "***"}}},
        {{{"Sign", "0f3a"}, {"pass%77ord", "S"}, {"notice", "The token has expired"}},
         {{"Sign", "***"}, {"pass%77ord", "***"}, {"notice", "The token has expired"}}},
        {{{"mirror", "https%3A%2F%2Fu%3AS%40h"}, {"data", R"({"idNum":"S","a":1})"}},
         {{"mirror", "https%3A%2F%2Fu%3A***%40h"}, {"data", R"({"idNum":***,"a":1})"}}},
    };
    for (const auto& [plain, masked] : cases) {
        EXPECT_EQ(MaskMembers(plain), masked);
    }
}

/// `text` with each escape decoded once more: those of addresses ("%74"), or else those of JSON strings ("\u0074").
std::string ReadOnce(const std::string& text, bool isPercent) {
    const auto byte = [&](std::size_t at) -> std::optional<char> {
        if (at + 2 > text.size() || std::isxdigit(static_cast<unsigned char>(text[at])) == 0 ||
            std::isxdigit(static_cast<unsigned char>(text[at + 1])) == 0) {
            return std::nullopt;
        }
        return static_cast<char>(std::stoi(text.substr(at, 2), nullptr, 16));
    };
    std::string read;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (isPercent && text[at] == '%' && byte(at + 1)) {
            read += *byte(at + 1);
            at += 2;
        } else if (!isPercent && text.compare(at, 4, R"(\u00)") == 0 && byte(at + 4)) {
            read += *byte(at + 4);
            at += 5;
        } else if (!isPercent && text[at] == '\\' && at + 1 < text.size()) {
            read += text[++at];
        } else {
            read += text[at];
        }
    }
    return read;
}

/// Every text that a reader of the log can make of `text` by decoding its escapes a layer at a time, whichever kind is
/// the outer.
std::set<std::string> Readings(const std::string& text) {
    std::set<std::string> readings = {text};
    for (std::vector<std::string> pending = {text}; !pending.empty();) {
        const std::string reading = std::move(pending.back());
        pending.pop_back();
        for (const bool isPercent : {false, true}) {
            if (std::string read = ReadOnce(reading, isPercent); readings.insert(read).second) {
                pending.push_back(std::move(read));
            }
        }
    }
    return readings;
}

/// Texts that hold a secret under a secret key or as the password of an address, each in a random spelling and place:
/// JSON, forms, addresses, sentences, markup and JSON cut short, one inside another, in strings of JSON and in the
/// values of forms.
class SecretTexts {
public:
    explicit SecretTexts(std::uint32_t seed) : _random(seed) {}

    /// Makes a new secret, which the next text holds.
    const std::string& NewSecret() {
        _secret = "Q";
        for (int letter = 0; letter < 10; ++letter) {
            _secret += Letters[_random() % Letters.size()];
        }
        return _secret;
    }

    std::string Text() {
        _isPassword = false;
        return Holder(0);
    }

private:
    static constexpr std::string_view Letters = "GHJKMPVWXYZ23456789";  // No name can be spelt with these.
    static constexpr int MaxDepth = 3;

    bool Chance(unsigned percent) { return _random() % 100 < percent; }

    template <class List>
    auto Pick(const List& list) {
        return list[_random() % std::size(list)];
    }

    /// The two hexadecimal digits of a byte, in either letter case.
    std::string Hex(char byte) {
        const std::string_view digits = Chance(50) ? "0123456789abcdef" : "0123456789ABCDEF";
        const auto value = static_cast<unsigned char>(byte);
        return {digits[value >> 4], digits[value & 15]};
    }

    /// The name of a secret in random letter case.
    std::string SecretKey() {
        static constexpr std::string_view Keys[] = {"password",   "newPassword", "token", "userToken",
                                                    "thirdToken", "openKey",     "pfkey", "verCode",
                                                    "verifyCode", "idCard",      "idNum", "cardValue"};
        std::string key(Pick(Keys));
        for (char& letter : key) {
            if (Chance(30)) {
                letter = static_cast<char>(letter ^ 0x20);
            }
        }
        return key;
    }

    /// A string of JSON, some of whose letters are written as escapes.
    std::string String(std::string_view text) {
        const std::string written = Host::Json::Write(std::string(text));
        std::string spelt;
        for (std::size_t at = 0; at < written.size(); ++at) {
            if (written[at] == '\\') {
                const std::size_t length = written[at + 1] == 'u' ? 6 : 2;
                spelt += written.substr(at, length);
                at += length - 1;
            } else if (std::isalpha(static_cast<unsigned char>(written[at])) != 0 && Chance(15)) {
                spelt += R"(\u00)" + Hex(written[at]);
            } else {
                spelt += written[at];
            }
        }
        return spelt;
    }

    /// A text as an address or a form carries it: all but letters and digits percent-encoded, and some letters too.
    std::string Percent(std::string_view text, unsigned lettersPercent) {
        std::string spelt;
        for (const char byte : text) {
            spelt += std::isalnum(static_cast<unsigned char>(byte)) != 0 && !Chance(lettersPercent)
                         ? std::string(1, byte)
                         : '%' + Hex(byte);
        }
        return spelt;
    }

    std::string Holder(int depth) {
        switch (_random() % 7) {
            case 0:
            case 1:
                return Json(depth);
            case 2:
                return Form(depth);
            case 3:
                return (Chance(50) ? "https://h/cb?" : "https://h/password#") + Form(depth);
            case 4:
                return '<' + SecretKey() + '>' + _secret + "</x>";
            case 5:
                _isPassword = true;
                return std::string(Chance(50) ? "cannot open " : "") + "https://u:" + _secret + "@h/a" +
                       (Chance(50) ? " now" : "");
            default: {
                const std::string json = Json(depth);
                const std::size_t secret = json.find(_secret);
                // A password cut from the '@' after it is no longer a password.
                return secret == std::string::npos || _isPassword || Chance(50)
                           ? "<p>" + json
                           : json.substr(0, secret + _secret.size());
            }
        }
    }

    std::string Json(int depth) {
        static constexpr std::string_view Others[] = {
            R"("a":1)",         R"("design":"c")",     R"("isBindIdCard":1)", R"("retDes":"The token has expired")",
            R"("sign":"0f3a")", R"("list":[1,"x",{}])"};
        std::vector<std::string> members;
        for (unsigned count = _random() % 3; members.size() < count;) {
            members.emplace_back(Pick(Others));
        }
        Insert(members, depth < MaxDepth && Chance(60) ? Nested(depth) : Secret());
        const std::string object = '{' + Host::Join(members, ",") + '}';
        return Chance(20) ? "[1," + object + ']' : object;
    }

    /// The secret under a secret key, as a member of a JSON object.
    std::string Secret() {
        const std::string key = String(Chance(20) ? Percent(SecretKey(), 25) : SecretKey());
        switch (_random() % 3) {
            case 0:
                return key + ':' + String(_secret);
            case 1:
                return key + ":[" + String(_secret) + ']';
            default:
                return key + R"(:{"v":)" + String(_secret) + '}';
        }
    }

    /// Puts a member among the others, at a random place.
    void Insert(std::vector<std::string>& members, std::string member) {
        members.insert(members.begin() + static_cast<std::ptrdiff_t>(_random() % (members.size() + 1)),
                       std::move(member));
    }

    /// A member whose value holds the secret further in, as JSON or as a text in a string; or whose key does.
    std::string Nested(int depth) {
        static constexpr std::string_view Keys[] = {"data", "sign", "back", "body", "a"};
        const std::string key = String(Pick(Keys));
        if (Chance(10)) {
            return String(Holder(depth + 1)) + ":1";
        }
        if (Chance(10)) {  // A key that ends in a name, as a form's key may.
            return String(Form(depth + 1) + '&' + SecretKey()) + ":1";
        }
        return key + ':' + (Chance(40) ? Json(depth + 1) : String(Holder(depth + 1)));
    }

    std::string Form(int depth) {
        static constexpr std::string_view Others[] = {"a=1", "b=x%20y", "c="};
        static constexpr std::string_view Keys[] = {"data", "back", "q"};
        std::vector<std::string> members;
        for (unsigned count = _random() % 3; members.size() < count;) {
            members.emplace_back(Pick(Others));
        }
        if (depth < MaxDepth && Chance(40)) {
            const std::string key(Pick(Keys));
            Insert(members, key + '=' + Percent(Holder(depth + 1), 10));
        } else {
            const std::string key = Percent(SecretKey(), 25);
            Insert(members, key + '=' + Percent(_secret, 10));
        }
        return Host::Join(members, "&");
    }

    std::mt19937 _random;
    std::string _secret;
    bool _isPassword = false;  ///< Whether the text holds the secret as the password of an address.
};

TEST(MaskSecretsTest, NoSecretUnderASecretKeyIsLoggedWhateverItsSpellingAndPlace) {
    SecretTexts texts(20'261'230);
    for (int count = 0; count < 1000; ++count) {
        const std::string& secret = texts.NewSecret();
        const std::string text = texts.Text();
        ASSERT_THAT(Readings(text), Contains(HasSubstr(secret))) << text;
        EXPECT_THAT(Readings(MaskSecrets(text)), Each(Not(HasSubstr(secret)))) << text;
    }
}

/// Texts that hold no secret, each as a string of JSON at a random depth: names in sentences, addresses, escapes.
TEST(MaskSecretsTest, TextsWithoutASecretComeOutUnchanged) {
    static constexpr std::string_view Words[] = {"The",
                                                 "login",
                                                 "token",
                                                 "expires",
                                                 "after 30 days.",
                                                 "Details:",
                                                 "https://help.example.com/a",
                                                 "password?",
                                                 "verCode,",
                                                 "retry at 12:30",
                                                 "%2541",
                                                 R"(\u0041)",
                                                 "café",
                                                 "https://h/reset_password?x=1",
                                                 "openKey",
                                                 "<b>",
                                                 "a=1&b=2",
                                                 "idCard-less",
                                                 "100%",
                                                 "50%25",
                                                 "ann@h",
                                                 "3:4@x",
                                                 "ftp://u:@h",
                                                 "https%3A%2F%2Fann%40h%2Fa",
                                                 R"(https:\/\/h\/a?at=12%3A30)"};
    std::mt19937 random(26);
    for (int count = 0; count < 500; ++count) {
        std::vector<std::string> words;
        for (unsigned length = 1 + random() % 12; words.size() < length;) {
            words.emplace_back(Words[random() % std::size(Words)]);
        }
        std::string text = R"({"retDes":)" + Host::Json::Write(Host::Join(words, " ")) + '}';
        for (unsigned depth = random() % 3; depth > 0; --depth) {
            text = R"({"data":)" + Host::Json::Write(text) + R"(,"sign":"0f3a"})";
        }
        EXPECT_EQ(MaskSecrets(text), text);
    }
}

/// An answer of many "sign"s and a secret: each "sign" once cost a pass over those before it. At this size a mask
/// whose time grows with the square of the text takes minutes here, and a linear one a fraction of a second.
TEST(MaskSecretsTest, TheWorstShapeKnownIsMaskedWhole) {
    constexpr int Signs = 100'000;
    std::string answer = "[";
    for (int sign = 0; sign < Signs; ++sign) {
        answer += R"({"sign":"abcdef"},)";
    }
    const std::string masked = MaskSecrets(answer + R"({"token":"S"}])");

    EXPECT_EQ(masked.size(),
              1 + (Signs * std::string_view(R"({"sign":***},)").size()) + std::string_view(R"({"token":***}])").size());
    EXPECT_THAT(masked, Not(HasSubstr("abcdef")));
    EXPECT_THAT(masked, testing::EndsWith(R"({"sign":***},{"token":***}])"));
    EXPECT_EQ(MaskSecrets(answer + R"("\u0041"])"), answer + R"("\u0041"])");
}

/// Addresses in a reading of a form, and in a sentence of JSON whose slashes are escaped, each with an address inside
/// it. At this size a mask whose time grew with the square of the text would take minutes.
TEST(MaskSecretsTest, ManyAddressesInEscapedReadingsAreMaskedWhole) {
    constexpr int Addresses = 40'000;
    std::string form;
    std::string sentence;
    for (int address = 0; address < Addresses; ++address) {
        form += "m=https%3A%2F%2Fu%3AS%40h%2Fhttps%3A%2F%2F&";
        sentence += R"(cannot open https:\/\/u:S@h\/https:\/\/x now. )";
    }
    const auto countMasks = [](const std::string& text) {
        std::size_t count = 0;
        for (std::size_t at = text.find("***"); at != std::string::npos; at = text.find("***", at + 1)) {
            ++count;
        }
        return count;
    };
    const std::string maskedForm = MaskSecrets(form);
    EXPECT_EQ(countMasks(maskedForm), Addresses);
    EXPECT_THAT(maskedForm, Not(HasSubstr("%3AS%40")));
    const std::string maskedSentence = MaskSecrets(R"({"retDes":")" + sentence + R"("})");
    EXPECT_EQ(countMasks(maskedSentence), Addresses);
    EXPECT_THAT(maskedSentence, Not(HasSubstr(":S@")));
}

}  // namespace
}  // namespace Host
