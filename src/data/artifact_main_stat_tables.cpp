/*
 * Fills the main-stat rows that the header declares. Each array is read with the index of a level
 * in artifactlevels, so index 2 is level 8, and a 5-star flower at level 8 gives 2342 HP. The last
 * two 4-star entries are always equal, so a 4-star piece read at level 20 keeps its level-16
 * value.
 */
#include "data/artifact_main_stat_tables.h"

namespace korvath {

// Values: star 4 at levels 1, 4, 8, 12, 16, 20, then star 5 at the same levels.

const ArtifactMainStatRow<int> kFlowerHPMain = {
    {828, 1377, 2108, 2839, 3571, 3571},
    {920, 1530, 2342, 3155, 3967, 4780}};

const ArtifactMainStatRow<int> kPlumeATKMain = {
    {54, 90, 137, 185, 232, 232},
    {60, 100, 152, 205, 258, 311}};

// One row serves seven tables, so a change here moves HP%, ATK% and goblet elemental DMG bonus on
// every slot at once.
const ArtifactMainStatRow<double> kPercentMain = {
    {8.1, 13.4, 20.6, 27.7, 34.8, 34.8},
    {9.0, 14.9, 22.8, 30.8, 38.7, 46.6}};

const ArtifactMainStatRow<double> kDefPhysicalMain = {
    {10.1, 16.8, 25.7, 34.6, 43.5, 43.5},
    {11.2, 18.6, 28.6, 38.5, 48.4, 58.3}};

const ArtifactMainStatRow<double> kEnergyRechargeMain = {
    {9.0, 14.9, 22.8, 30.8, 38.7, 38.7},
    {10.0, 16.6, 25.4, 34.2, 43.0, 51.8}};

const ArtifactMainStatRow<int> kElementalMasteryMain = {
    {32, 54, 82, 111, 139, 139},
    {36, 60, 91, 123, 155, 187}};

const ArtifactMainStatRow<double> kCritRateMain = {
    {5.4, 9.0, 13.7, 18.5, 23.2, 23.2},
    {6.0, 9.9, 15.2, 20.5, 25.8, 31.1}};

const ArtifactMainStatRow<double> kCritDMGMain = {
    {10.8, 17.9, 27.4, 36.9, 46.4, 46.4},
    {12.0, 19.9, 30.5, 41.0, 51.6, 62.2}};

const ArtifactMainStatRow<double> kHealingBonusMain = {
    {6.2, 10.3, 15.8, 21.3, 26.8, 26.8},
    {6.9, 11.5, 17.6, 23.7, 29.8, 35.9}};

}  // namespace korvath
