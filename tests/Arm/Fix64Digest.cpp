// Prints a digest of each `Fix64` operation over edge values and a seeded stream. `./dev arm` requires the same lines
// from this machine and from 64-bit Arm. It is cross-compiled without our build, so keep it to the standard library.

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "ExcelModelBase/Fix64.h"

namespace {

using ExcelModelBase::Decimal;
using ExcelModelBase::Fix64;

using Operands = std::vector<std::pair<Fix64, Fix64>>;

/// 64-bit FNV-1a.
class Digest {
public:
    // The multiplication after the loop equals hashing a zero byte, since XOR with zero changes
    // nothing. It marks the end of each entry, so "ab" followed by "c" differs from "a" followed
    // by "bc".
    void Add(std::string_view text) {
        for (const char c : text) {
            // Plain char is signed on some machines and unsigned on others. Without the cast a
            // byte above 127 could be sign-extended on one of them and change the digest.
            _value = (_value ^ static_cast<std::uint8_t>(c)) * 0x100000001b3;
        }
        _value *= 0x100000001b3;
    }
    // Hashing the decimal text makes the result independent of the type's width and byte order.
    void Add(std::integral auto number) { Add(std::to_string(number)); }
    // Takes the bits and not a printed form, so 0.0 and -0.0 differ. Widening a float to double
    // loses nothing.
    void Add(std::floating_point auto number) { Add(std::bit_cast<std::uint64_t>(static_cast<double>(number))); }
    void Add(Fix64 number) { Add(number.RawValue()); }

    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325;
};

// The 14 raw values with 3 steps and 2 signs make 84 edges, so 84 * 84 = 7056 pairs, and the
// random stream adds 20,000 more. Any change to the values or their order changes every digest.
Operands MakeOperands() {
    std::vector<Fix64> edges;
    for (const std::int64_t raw : std::initializer_list<std::int64_t>{
             0, 2, 64, 4096, 6434, 12868, 19302, 25736, 409600, 4096000, 1LL << 31, 1LL << 43, 1LL << 51, INT64_MAX}) {
        for (const std::int64_t step : {-1, 0, 1}) {
            edges.push_back(Fix64::FromRaw(raw) + Fix64::FromRaw(step));
            // The negation makes a new value before the vector grows, so reallocation cannot
            // invalidate it.
            edges.push_back(-edges.back());
        }
    }
    Operands operands;
    // Pairing each edge with each covers both orders, a number with itself, and zero as the second
    // operand, which division and modulus need.
    for (const Fix64 x : edges) {
        for (const Fix64 y : edges) {
            operands.emplace_back(x, y);
        }
    }

    // The standard fixes this generator's output, but not what its distributions make of it.
    std::mt19937_64 random(12);
    // Unshifted 64-bit numbers would nearly all be huge; the random right shift brings in small
    // ones as well. The two draws are separate statements, which fixes their order.
    const auto ofAnySize = [&] {
        const Fix64 number = Fix64::FromRaw(static_cast<std::int64_t>(random()));
        return number >> static_cast<std::int32_t>(random());
    };
    for (int i = 0; i < 20'000; ++i) {
        // Drawn in a statement of its own because C++ leaves the order of evaluating function
        // arguments open. Two calls inside emplace_back could swap x and y between compilers.
        const Fix64 x = ofAnySize();
        operands.emplace_back(x, ofAnySize());
    }
    return operands;
}

/// `operation` takes one operand or two.
void Print(const char* name, auto operation) {
    // The static belongs to one instantiation of the template, so each new operation type builds
    // its own list. The fixed seed makes these lists equal.
    static const Operands operands = MakeOperands();
    Digest digest;
    for (const auto& [x, y] : operands) {
        try {
            // A one-operand operation still runs once for each pair, so it sees the same x many
            // times.
            if constexpr (std::invocable<decltype(operation), Fix64>) {
                digest.Add(operation(x));
            } else {
                digest.Add(operation(x, y));
            }
        } catch (const ExcelModelBase::ArithmeticError& error) {
            // The message takes the place of the result, so both machines must raise for the same
            // operands and with the same text. Other exception types are not caught.
            digest.Add(error.what());
        }
    }
    // PRIx64 is needed because std::uint64_t is a different built-in type on different platforms.
    std::printf("%016" PRIx64 " %s\n", digest.Value(), name);
}

// Keeps the low 32 bits of the raw value, wrapping around: raw 1 << 31 gives INT32_MIN and raw 1
// << 43 gives 0.
std::int32_t Low32(Fix64 x) {
    return static_cast<std::int32_t>(x.RawValue());
}

/// The conversion from a plain number and each operator that takes one.
std::string Mixed(Fix64 x, auto y) {
    std::string text = {x < y ? '<' : ' ', x > y ? '>' : ' '};
    // All nine results are computed before any is written, so one that raises replaces the whole
    // entry with its message. Elements of a braced list are evaluated from left to right, so the
    // first to raise is the same with every compiler.
    for (const Fix64 result : {Fix64(y), x + y, y + x, x - y, y - x, x * y, y * x, x / y, y / x}) {
        text += ' ' + std::to_string(result.RawValue());
    }
    return text;
}

}  // namespace

int main() {
    Print("+", std::plus<Fix64>());
    Print("-", std::minus<Fix64>());
    Print("*", std::multiplies<Fix64>());
    Print("/", std::divides<Fix64>());
    Print("%", std::modulus<Fix64>());
    Print("negation", std::negate<Fix64>());
    Print("<<", [](Fix64 x, Fix64 y) { return x << Low32(y); });
    Print(">>", [](Fix64 x, Fix64 y) { return x >> Low32(y); });
    Print("Equals", [](Fix64 x, Fix64 y) { return x.Equals(std::any(y)); });
    Print("CompareTo", [](Fix64 x, Fix64 y) { return x.CompareTo(y); });
    Print("GetHashCode", [](Fix64 x) { return x.GetHashCode(); });

    // Read as floats, the bits include NaNs, infinities, subnormal numbers and numbers far out of range.
    Print("with int32", [](Fix64 x, Fix64 y) { return Mixed(x, Low32(y)); });
    Print("with int64", [](Fix64 x, Fix64 y) { return Mixed(x, y.RawValue()); });
    // A third has no finite binary form, so dividing by 3 yields numbers whose conversion back has
    // digits to lose.
    Print("with float", [](Fix64 x, Fix64 y) { return Mixed(x, static_cast<float>(y) / 3); });
    Print("with double", [](Fix64 x, Fix64 y) { return Mixed(x, static_cast<double>(y) / 3); });
    Print("with float bits", [](Fix64 x, Fix64 y) { return Mixed(x, std::bit_cast<float>(Low32(y))); });
    Print("with double bits", [](Fix64 x, Fix64 y) { return Mixed(x, std::bit_cast<double>(y.RawValue())); });
    Print("from decimal", [](Fix64 x, Fix64 y) {
        // The first factor becomes a Decimal::Integer before the multiplication, so the product is
        // not formed in 64-bit arithmetic. The remainder is taken before the absolute value, which
        // gives a scale of 0 to 28 and keeps INT32_MIN away from std::abs.
        return Fix64(Decimal(Decimal::Integer{x.RawValue()} * y.RawValue(), std::abs(Low32(y) % 29)));
    });
    Print("to int32", [](Fix64 x) { return static_cast<std::int32_t>(x); });
    Print("to int64", [](Fix64 x) { return static_cast<std::int64_t>(x); });
    Print("to float", [](Fix64 x) { return static_cast<float>(x); });
    Print("to double", [](Fix64 x) { return static_cast<double>(x); });
    Print("ToString", [](Fix64 x) { return x.ToString(); });
    // The remainder keeps its sign, so the argument runs from -15 to 15 and negative counts are
    // covered too.
    Print("ToStringRound", [](Fix64 x, Fix64 y) { return x.ToStringRound(Low32(y) % 16); });

    Print("Sign", Fix64::Sign);
    Print("Abs", Fix64::Abs);
    Print("Floor", Fix64::Floor);
    Print("Ceiling", Fix64::Ceiling);
    Print("Max", Fix64::Max);
    Print("Min", Fix64::Min);
    // A negative y makes the lower bound greater than the upper one, so reversed bounds are part
    // of the digest.
    Print("Clamp", [](Fix64 x, Fix64 y) { return Fix64::Clamp(x, -y, y); });
    Print("Pow", [](Fix64 x, Fix64 y) { return Fix64::Pow(x, Low32(y)); });
    Print("Sqrt", [](Fix64 x) { return Fix64::Sqrt(x); });
    // The second argument runs from -19 to 19; the line before covers the call without one.
    Print("Sqrt in steps", [](Fix64 x, Fix64 y) { return Fix64::Sqrt(x, Low32(y) % 20); });
    Print("Sin", Fix64::Sin);
    Print("Cos", Fix64::Cos);
    Print("Tan", Fix64::Tan);
    Print("Asin", Fix64::Asin);
    Print("Atan", Fix64::Atan);
    Print("Atan2", Fix64::Atan2);
}
