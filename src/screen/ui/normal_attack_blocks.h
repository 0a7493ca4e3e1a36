#pragma once
// The character blocks of the "Normal ATK DMG Panel", one builder per block. Each adds its
// widgets to the panel's column; the panel calls the builders of the current character in the
// panel's order (normal_attack_panel.cpp).
#include <QBoxLayout>

#include "screen/ui/panel_context.h"

namespace korvath {

using NormalBlockBuilder = void (*)(const PanelContext& ctx, QBoxLayout* column);

// Blocks from stored results (normal_attack_stored_blocks.cpp).
void ganyuChargedBlock(const PanelContext& ctx, QBoxLayout* column);
void ganyuFrostflakeBlock(const PanelContext& ctx, QBoxLayout* column);
void yoimiyaTileBlock(const PanelContext& ctx, QBoxLayout* column);
void yoimiyaKindlingBlock(const PanelContext& ctx, QBoxLayout* column);
void ayakaComboBlock(const PanelContext& ctx, QBoxLayout* column);
void ayakaSenhoBlock(const PanelContext& ctx, QBoxLayout* column);
void raidenBlock(const PanelContext& ctx, QBoxLayout* column);
void hutaoBlock(const PanelContext& ctx, QBoxLayout* column);
void ittoBlock(const PanelContext& ctx, QBoxLayout* column);
void eulaBlock(const PanelContext& ctx, QBoxLayout* column);
void zhongliBlock(const PanelContext& ctx, QBoxLayout* column);
void yaeBlock(const PanelContext& ctx, QBoxLayout* column);
void ayatoBlock(const PanelContext& ctx, QBoxLayout* column);
void xianglingBlock(const PanelContext& ctx, QBoxLayout* column);
void xingqiuBlock(const PanelContext& ctx, QBoxLayout* column);
void yelanBlock(const PanelContext& ctx, QBoxLayout* column);
void tartagliaBlock(const PanelContext& ctx, QBoxLayout* column);
void kokomiBlock(const PanelContext& ctx, QBoxLayout* column);
void tighnariBlock(const PanelContext& ctx, QBoxLayout* column);

// Blocks computed while the page is laid out (normal_attack_computed_blocks.cpp).
void xiaoBlock(const PanelContext& ctx, QBoxLayout* column);
void nilouBlock(const PanelContext& ctx, QBoxLayout* column);
void cynoBlock(const PanelContext& ctx, QBoxLayout* column);
void nahidaBlock(const PanelContext& ctx, QBoxLayout* column);
void keqingBlock(const PanelContext& ctx, QBoxLayout* column);
void fischlBlock(const PanelContext& ctx, QBoxLayout* column);
void wandererBlock(const PanelContext& ctx, QBoxLayout* column);
void customCharacterBlock(const PanelContext& ctx, QBoxLayout* column);

// The weapon strike bars under the character blocks (normal_attack_panel.cpp).
void weaponStrikeBars(const PanelContext& ctx, QBoxLayout* column);

// The tile memory key of the panel's n-th tile of a character.
QString normalTileKey(const PanelContext& ctx, int n);

}  // namespace korvath
