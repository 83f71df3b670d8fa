#pragma once

#include <string_view>

#include "engine/Scene.h"

namespace scenes {

// The scene names, in build order. The first five build indexes are relied on.
inline constexpr std::string_view MainMenu = "aa_Main Menu";
inline constexpr std::string_view TypeTable = "ab_TypeTable";
inline constexpr std::string_view Difficulty = "ac_diffuculty";
inline constexpr std::string_view AddSub = "ad_AddSub";
inline constexpr std::string_view QuizResults = "ae_Results";
inline constexpr std::string_view CompetitionMode = "af_competitionMode";
inline constexpr std::string_view TableSelection = "TableSelection";
inline constexpr std::string_view ReportCard = "Results";
inline constexpr std::string_view SecondMainMenu = "MainMenu";
inline constexpr std::string_view Settings = "Settings";

// Every scene of the game, in build order.
engine::SceneList buildList();

}  // namespace scenes
