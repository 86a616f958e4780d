#pragma once
// The means of collecting waste, as the register services name them; index 0 is "not set".
// Two texts separate their description with an en dash, the others with a hyphen: the texts
// are kept exactly as the services write them.
#include <array>
#include <string_view>

namespace uZpusobySberu {

inline constexpr std::array<std::string_view, 13> ZpusobySberu = {
    "<neurčeno>",
    "KH - kontejner – horní výsyp",
    "KS - kontejner - spodní výsyp",
    "KO - kontejner – jiný způsob výsypu",
    "KP - kontejner - podzemní",
    "KI - kontejner - individuální",
    "OK - odpadkový koš",
    "P - pytel",
    "S - sběrný dvůr",
    "SM - sběrné místo",
    "M - mobilní sběr",
    "J - jiný způsob sběru",
    "V - výkupna",
};

} // namespace uZpusobySberu
