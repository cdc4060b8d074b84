#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Host {

/// A text as it may be logged. Secrets are known by their names alone, in any letter case:
///
/// - a key that ends in "password", "token", "openKey", "pfkey", "verCode" or "verifyCode". The last two are the
///   one-time codes with which a password can be reset;
/// - the keys of identity-card numbers: "idCard", "idNum" and "cardValue".
///
/// A name counts in every spelling that a reader decodes, one inside another too: the escapes of JSON ("\u0074oken")
/// and those of addresses and forms ("pass%77ord"), a layer of either kind at a time.
///
/// What is cut, and what stands in its place, "***":
///
/// - In well-formed JSON (a byte-order mark before it is kept), whose keys count as the JSON reader reads them: the
///   value of each secret key, also in JSON that is carried inside a string, and then the value of each "sign" too,
///   against which a guess at the secret could be tested; a "sign" whose value holds a secret is hidden whole. Every
///   string, key or value, is masked as a text of its own, by the rules for a text inside a string.
/// - An address (a scheme, "://", and no blank): its query and fragment, as a text inside a string, and the password
///   of its user, all that follows the first ':' of "user:password@" before the host; the rest of the address is kept,
///   its user too.
/// - A text inside a string of JSON: the rest of it from the first name that its separator follows, which is ':', '='
///   or '>' after blanks and quotes ("token: S", "a=1&token=S", "<token>S"), or from a "sign" key before that name. A
///   name in a sentence ("The token has expired") starts no cut.
/// - Any other text: the rest of it from its first name, or from a "sign" key before it, since it cannot be told
///   from a record whose form is not known.
/// - In a text that is not JSON, also the password of each address that stands in it or in a reading of its escapes
///   (such as "https:\/\/u:S@h" in a string of JSON, or "https%3A%2F%2Fu%3AS%40h" in a form), an address in the
///   query of another too.
///
/// A name or an address is searched in at most 16 readings of a text. Beyond those, the text is searched a stretch at
/// a time. For names, the stretches lie between the bytes that stand for themselves in every reading and are in no
/// name, such as blanks and most punctuation; a stretch whose readings hold a name, or that reads in more than 16 ways
/// itself, is cut where its first escape begins, and any other is kept. For addresses, they lie between blanks,
/// control characters, '\'', '<', '>' and '`'; a stretch that reads in more than 16 ways itself is masked whole. A key
/// that reads in more than 16 ways is counted as a secret's.
///
/// The time that it takes grows in proportion to the length of the text.
std::string MaskSecrets(std::string_view text);

/// Names and their texts, such as the parameters that an SDK gives.
using Members = std::vector<std::pair<std::string, std::string>>;

/// Members as they may be logged, each name beside its text: as `MaskSecrets` masks a JSON object of those members, in
/// that order, whose texts are strings. The text of a secret's name is "***", and so is that of each "sign" once
/// any name or text holds a secret; every other name and text is masked as a text inside a string of JSON.
Members MaskMembers(Members members);

/// A line as it may be logged: the password, the query and the fragment of each address in it are masked as
/// `MaskSecrets` masks them, the readings of its escapes too.
/// An address begins with its scheme and ends before a blank, a control character or one of `"'<>\``, none of which
/// an address may hold unescaped. None when there is nothing to hide; it then allocates nothing, unless an address in
/// the line holds escapes.
std::optional<std::string> MaskAddresses(std::string_view line);

}  // namespace Host
