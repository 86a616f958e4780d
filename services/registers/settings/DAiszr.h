#pragma once
// The settings of a call to the register services: which environment, by which access path,
// which service. The program makes no call, so only the enumerations and the three classes
// that would carry a call exist here; what a call would keep (certificate, log database,
// service addresses) is not declared, and no shared state stands behind the classes.
#include <array>
#include <string_view>

namespace DAiszr {

// Kind of environment.
enum class TIszrTypProstrediEnum { Produkcni, Testovaci, Esb };
// Access path to the environment.
enum class TIszrPristupKProstrediEnum { KivsPublikace, InetPublikace, Kivs2Publikace };
// A register service by its code.
enum class TServiceEgonType { E05, E256, E28, E258, E249a, E251, E99, E100, E101, E107, E130 };

// The identifiers as written, in ordinal order.
inline constexpr std::array<std::string_view, 3> TIszrTypProstrediEnumNames = {"Produkcni", "Testovaci", "Esb"};
inline constexpr std::array<std::string_view, 3> TIszrPristupKProstrediEnumNames = {"KivsPublikace", "InetPublikace",
                                                                                    "Kivs2Publikace"};
inline constexpr std::array<std::string_view, 11> TServiceEgonTypeNames = {
    "E05", "E256", "E28", "E258", "E249a", "E251", "E99", "E100", "E101", "E107", "E130"};

// The environment of the register services.
class TIszrProstredi
{
public:
    virtual ~TIszrProstredi() = default;
};

// The header of a request.
class TIszrHlavicka
{
public:
    virtual ~TIszrHlavicka() = default;
};

// One call of a register service. It owns nothing, so destroying one touches nothing else.
class TIszrVolani
{
public:
    virtual ~TIszrVolani() = default;
};

} // namespace DAiszr
