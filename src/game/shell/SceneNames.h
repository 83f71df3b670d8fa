#pragma once

#include <string_view>

// The scenes the game's code loads, by name and by build index. The scene
// builders in src/scenes keep the build list in this order.
namespace sceneNames {

inline constexpr std::string_view MainMenu = "aa_Main Menu";
inline constexpr std::string_view TypeTable = "ab_TypeTable";
inline constexpr std::string_view Difficulty = "ac_diffuculty";
inline constexpr std::string_view AddSub = "ad_AddSub";
inline constexpr std::string_view CompetitionMode = "af_competitionMode";
inline constexpr std::string_view TableSelection = "TableSelection";
inline constexpr std::string_view ReportCard = "Results";
inline constexpr std::string_view SecondMainMenu = "MainMenu";
inline constexpr std::string_view Settings = "Settings";

}  // namespace sceneNames

// Build indexes that the game's code relies on.
namespace buildIndex {

inline constexpr int MainMenu = 0;
inline constexpr int TypeTable = 1;
inline constexpr int Difficulty = 2;
inline constexpr int Quiz = 3;
inline constexpr int Results = 4;

}  // namespace buildIndex
