// The blocks of the "Normal ATK DMG Panel" whose bars show results the build pass stored.
#include <QVBoxLayout>

#include "calculator/page_state.h"
#include "calculator/translation_key.h"
#include "screen/normal_attack_bars.h"
#include "screen/ui/damage_blocks.h"
#include "screen/ui/normal_attack_blocks.h"
#include "widgets/expansion_tile.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using A = StandardAttack;

// A standard attack with its suffix, showing `fields` (the generic chain's when not given).
StoredBarFn standardStored(A a, std::string_view suffix = "%)", BarShades shades = kGreyShades,
                           ResultFields fields = {}) {
    // A null c member marks the fields as not given, and then all three come from
    // standardAttack(a); passing any fields with c set replaces the generic chain's results.
    if (!fields.c) fields = standardAttack(a).values;
    // The returned function captures everything by value and builds the label and the values
    // afresh from the state each time the bar refreshes.
    return [a, suffix, shades, fields](const S& s) {
        return StoredBar{standardLabel(s, a, suffix), kLabelBlack, shades, storedValues(s, fields)};
    };
}

// key · ":(" · multiplier · suffix.
StoredBarFn keyedStored(const char* key, PercentField multiplier, std::string_view suffix, BarShades shades,
                        ResultFields fields) {
    // The multiplier is a pointer to a member that is dereferenced on each call, so the label
    // follows the state's current percentage, formatted by shortest.
    return [key, multiplier, suffix, shades, fields](const S& s) {
        StoredBar b;
        b.label.key(key).text(":(").shortest(s.*multiplier).text(suffix);
        b.shades = shades;
        b.values = storedValues(s, fields);
        return b;
    };
}

// key · fixed text (no multiplier).
StoredBarFn fixedStored(const char* key, std::string_view text, BarShades shades, ResultFields fields) {
    // Nothing is inserted between key and text, so the text carries its own punctuation;
    // Frostflake Arrow All passes an empty text and shows the key alone.
    return [key, text, shades, fields](const S& s) {
        StoredBar b;
        b.label.key(key).text(text);
        b.shades = shades;
        b.values = storedValues(s, fields);
        return b;
    };
}

// The header shared by comboTile and by Eula's and Xingqiu's tiles: the stored combo bar.
StoredBarFn comboHeader() { return normalComboBar; }

// The bar with its shades picked by the state (Hu Tao's and Itto's blocks change colour).
using ShadesFn = BarShades (*)(const S&);
StoredBarFn shadedBy(StoredBarFn bar, ShadesFn shades) {
    // The base bar is built first and its shades are then overwritten, so whatever shades the base
    // was given are discarded; the callers pass kGreyShades.
    return [bar = std::move(bar), shades](const S& s) {
        StoredBar b = bar(s);
        b.shades = shades(s);
        return b;
    };
}

ExpansionTile* storedTile(const PanelContext& ctx, const StoredBarFn& header, int n) {
    // n picks the tile key, so a character's tiles across all its blocks must use different n:
    // Ganyu's charged tile uses 0 and her frostflake tiles use 1 to 3.
    ExpansionTile* tile = damageTile(ctx, normalTileKey(ctx, n));
    tile->headerColumn()->addWidget(storedTriple(ctx, header));
    return tile;
}

// Adds each bar to the tile's body, each followed by a gap of 10.
void addBody(const PanelContext& ctx, ExpansionTile* tile, std::initializer_list<StoredBarFn> bars) {
    // Bars go in the order listed, below anything already in the body.
    for (const StoredBarFn& bar : bars) addWithGap(tile->bodyColumn(), storedTriple(ctx, bar));
}

void addAmplified(const PanelContext& ctx, QBoxLayout* column, const StoredBarFn& base, Amplifier reaction, double f,
                  std::uint32_t labelColor, int gapAfter = 10) {
    // The amplified bar is derived from base with the reaction and factor f, e.g. melt at 1.5 in
    // Ganyu's tiles; gapAfter defaults to 10.
    addWithGap(column, amplifiedTriple(ctx, base, reaction, f, labelColor), gapAfter);
}

// A tile with the combo header and standard rows (generic fields, grey).
struct Row {
    // Rows written as {A::hit1} keep the default suffix "%)"; a count such as "% × 3)" has to be
    // given explicitly.
    A attack;
    const char* suffix = "%)";
};
ExpansionTile* comboTile(const PanelContext& ctx, std::initializer_list<Row> rows) {
    // Always uses tile index 0, so a character that uses comboTile must give its other tiles other
    // indices, as Ayaka's Senho tile does with 1.
    ExpansionTile* tile = storedTile(ctx, comboHeader(), 0);
    for (const Row& r : rows) addWithGap(tile->bodyColumn(), storedTriple(ctx, standardStored(r.attack, r.suffix)));
    return tile;
}

// A bar shown while `shown` holds, in a holder with its gap.
QWidget* shownWhile(const PanelContext& ctx, bool S::*on, std::initializer_list<QWidget*> widgets) {
    // The holder wraps the given widgets, gaps included, so hiding it removes the gaps as well and
    // leaves no empty space in the column.
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QWidget* w : widgets) column->addWidget(w);
    const S& s = ctx.state();
    // Visibility is bound to s.*on, and the lambda captures the state by reference, so the state
    // must outlive the holder.
    bindVisible(ctx, holder, [&s, on] { return s.*on; });
    return holder;
}

}  // namespace

// Ganyu's first block: tile 0, with the charged aimed shot as header, the generic standard rows,
// and last the header's melt bar.
void ganyuChargedBlock(const PanelContext& ctx, QBoxLayout* column) {
    const StoredBarFn header = keyedStored(txkey("Charged Aim Shoot Damage"), &S::ganyucaimdmgpercent, "%)",
                                           kLightBlueShades, KORVATH_HIT_RESULTS(ganyucaim));
    ExpansionTile* tile = storedTile(ctx, header, 0);
    addBody(ctx, tile,
            {standardStored(A::hit1), standardStored(A::hit2), standardStored(A::hit3), standardStored(A::hit4),
             standardStored(A::hit5), standardStored(A::hit6), standardStored(A::aim), standardStored(A::plunge),
             standardStored(A::lplunge), standardStored(A::hplunge)});
    // The melt bar is built from the same header function at factor 1.5, with a red label.
    addAmplified(ctx, tile->bodyColumn(), header, Amplifier::melt, 1.5, kLabelRed);
    column->addWidget(tile);
}

void ganyuFrostflakeBlock(const PanelContext& ctx, QBoxLayout* column) {
    const StoredBarFn headers[] = {
        keyedStored(txkey("Frostflake Arrow"), &S::frostflakedmgpercent, "%)", kLightBlueShades,
                    KORVATH_HIT_RESULTS(frostflake)),
        keyedStored(txkey("Frostflake Bloom"), &S::frostflakebloomdmgpercent, "%)", kLightBlueShades,
                    KORVATH_HIT_RESULTS(frostflakebloom)),
        fixedStored(txkey("Frostflake Arrow All"), "", kLightBlueShades, KORVATH_HIT_RESULTS(frostflakeall)),
    };
    // Starts at 1 because tile 0 belongs to Ganyu's charged block; the three tiles get indices 1,
    // 2 and 3.
    int n = 1;
    for (const StoredBarFn& header : headers) {
        ExpansionTile* tile = storedTile(ctx, header, n++);
        // Each frostflake tile's body holds only the melt bar of its own header.
        addAmplified(ctx, tile->bodyColumn(), header, Amplifier::melt, 1.5, kLabelRed);
        column->addWidget(tile);
    }
}

void yoimiyaTileBlock(const PanelContext& ctx, QBoxLayout* column) {
    // Yoimiya's tile 0 is headed by the charged aimed shot; her kindling arrow bar comes from a
    // separate block placed later in the panel's order.
    ExpansionTile* tile = storedTile(ctx,
                                     keyedStored(txkey("Charged Aim Shoot Damage"), &S::yoimiyacaimdmgpercent, "%)",
                                                 kRed200Shades, KORVATH_HIT_RESULTS(yoimiyacaim)),
                                     0);
    // Hit 1 and hit 4 carry "% × 2)"; the other rows use the default "%)", and all of them show
    // the generic results.
    addBody(ctx, tile,
            {standardStored(A::hit1, "% × 2)"), standardStored(A::hit2), standardStored(A::hit3),
             standardStored(A::hit4, "% × 2)"), standardStored(A::hit5), standardStored(A::aim),
             standardStored(A::plunge), standardStored(A::lplunge), standardStored(A::hplunge)});
    column->addWidget(tile);
}

void yoimiyaKindlingBlock(const PanelContext& ctx, QBoxLayout* column) {
    // The gap comes before the bar, separating it from Yoimiya's tile above; the bar sits loose in
    // the panel column, not inside a tile, with a "% × 3)" label.
    column->addWidget(gap());
    column->addWidget(storedTriple(ctx, keyedStored(txkey("Kindling Arrow"), &S::kindlingdmgpercent, "% × 3)",
                                                    kRed200Shades, KORVATH_HIT_RESULTS(kindlingarrow))));
}

void ayakaComboBlock(const PanelContext& ctx, QBoxLayout* column) {
    // Ayaka's combo tile takes index 0; her Senho block, placed after the every-character gap,
    // uses index 1.
    column->addWidget(comboTile(ctx, {{A::hit1}, {A::hit2}, {A::hit3}, {A::hit4, "% × 3)"}, {A::hit5},
                                      {A::charged, "% × 3)"}, {A::plunge}, {A::lplunge}, {A::hplunge}}));
}

void ayakaSenhoBlock(const PanelContext& ctx, QBoxLayout* column) {
    // Written as a lambda rather than through keyedStored because the label carries two keys
    // before the multiplier.
    const StoredBarFn header = [](const S& s) {
        StoredBar b;
        b.label.key(txkey("Senho"))
            .key(txkey("Charged Attack Damage"))
            .text(":(")
            .shortest(s.chargedattackdmgpercent)
            .text("% × 3)");
        b.shades = kLightBlueShades;
        // Values come from the cyrochargedatk fields, not from a generic chain.
        b.values = storedValues(s, KORVATH_HIT_RESULTS(cyrochargedatk));
        return b;
    };
    ExpansionTile* tile = storedTile(ctx, header, 1);
    // Every Senho row overrides both shades and fields with its cyro-prefixed results, so none of
    // them falls back to the generic chain.
    addBody(ctx, tile,
            {standardStored(A::hit1, "%)", kLightBlueShades, KORVATH_HIT_RESULTS(cyrohit1)),
             standardStored(A::hit2, "%)", kLightBlueShades, KORVATH_HIT_RESULTS(cyrohit2)),
             standardStored(A::hit3, "%)", kLightBlueShades, KORVATH_HIT_RESULTS(cyrohit3)),
             standardStored(A::hit4, "% × 3)", kLightBlueShades, KORVATH_HIT_RESULTS(cyrohit4)),
             standardStored(A::hit5, "%)", kLightBlueShades, KORVATH_HIT_RESULTS(cyrohit5)),
             standardStored(A::plunge, "%)", kLightBlueShades, KORVATH_HIT_RESULTS(cyroplunge)),
             standardStored(A::lplunge, "%)", kLightBlueShades, KORVATH_HIT_RESULTS(cyrolplunge)),
             standardStored(A::hplunge, "%)", kLightBlueShades, KORVATH_HIT_RESULTS(cyrohplunge))});
    column->addWidget(tile);
}

void raidenBlock(const PanelContext& ctx, QBoxLayout* column) {
    // Raiden's tile follows the combo pattern, with hit 4 shown as × 2.
    column->addWidget(comboTile(ctx, {{A::hit1}, {A::hit2}, {A::hit3}, {A::hit4, "% × 2)"}, {A::hit5}, {A::charged},
                                      {A::plunge}, {A::lplunge}, {A::hplunge}}));
}

void hutaoBlock(const PanelContext& ctx, QBoxLayout* column) {
    // Shades switch between red and grey on hutaoparamitaOn at each refresh; shadedBy applies them
    // to the header and to every row.
    const ShadesFn shades = [](const S& s) { return s.hutaoparamitaOn ? kRed200Shades : kGreyShades; };
    // The grey passed here is overwritten by shadedBy on every refresh.
    const StoredBarFn header = shadedBy(keyedStored(txkey("Charged Attack Damage"), &S::chargedattackdmgpercent, "% )",
                                                    kGreyShades, KORVATH_HIT_RESULTS(hutaochargedatk)),
                                        shades);
    ExpansionTile* tile = storedTile(ctx, header, 0);
    // Vaporize at 1.5 and melt at 2.0, each followed by its gap, sit in one holder that is shown
    // only while hutaoparamitaOn holds.
    tile->bodyColumn()->addWidget(
        shownWhile(ctx, &S::hutaoparamitaOn,
                   {amplifiedTriple(ctx, header, Amplifier::vaporize, 1.5, kLabelRed), gap(),
                    amplifiedTriple(ctx, header, Amplifier::melt, 2.0, kLabelRed), gap()}));
    // Each standard attack is paired with Hu Tao's own result fields, so none of these rows uses
    // the generic chain.
    const std::pair<A, ResultFields> rows[] = {
        {A::hit1, KORVATH_HIT_RESULTS(hutaohit1)},     {A::hit2, KORVATH_HIT_RESULTS(hutaohit2)},
        {A::hit3, KORVATH_HIT_RESULTS(hutaohit3)},     {A::hit4, KORVATH_HIT_RESULTS(hutaohit4)},
        {A::hit5, KORVATH_HIT_RESULTS(hutaohit5)},     {A::plunge, KORVATH_HIT_RESULTS(hutaoplunge)},
        {A::lplunge, KORVATH_HIT_RESULTS(hutaolplunge)}, {A::hplunge, KORVATH_HIT_RESULTS(hutaohplunge)},
    };
    // Only hit 4 gets the "% × 3)" suffix; each row is wrapped in shadedBy so it recolours
    // together with the header.
    for (const auto& [a, fields] : rows)
        addWithGap(tile->bodyColumn(),
                   storedTriple(ctx, shadedBy(standardStored(a, a == A::hit4 ? "% × 3)" : "%)", kGreyShades, fields),
                                              shades)));
    column->addWidget(tile);
}

void ittoBlock(const PanelContext& ctx, QBoxLayout* column) {
    // Yellow while ittoroyaldescentOn holds, grey otherwise.
    const ShadesFn shades = [](const S& s) { return s.ittoroyaldescentOn ? kYellowShades : kGreyShades; };
    // Itto's tile is built directly rather than through storedTile because its header holds two
    // bars, the combo slash and the final slash, with a gap between them.
    ExpansionTile* tile = damageTile(ctx, normalTileKey(ctx, 0));
    tile->headerColumn()->addWidget(storedTriple(
        ctx, shadedBy(keyedStored(txkey("Arataki Kesagiri Combo Slash"), &S::aratakikesagiricomboslashdmgpercent, "%)",
                                  kGreyShades, KORVATH_HIT_RESULTS(aratakikesagiricomboslash)),
                      shades)));
    tile->headerColumn()->addWidget(gap());
    tile->headerColumn()->addWidget(storedTriple(
        ctx, shadedBy(keyedStored(txkey("Arataki Kesagiri Final Slash"), &S::aratakikesagirifinalslashdmgpercent, "% )",
                                  kGreyShades, KORVATH_HIT_RESULTS(aratakikesagirifinalslash)),
                      shades)));
    // Saichimonji Slash leads the body, ahead of the standard rows.
    addWithGap(tile->bodyColumn(),
               storedTriple(ctx, shadedBy(keyedStored(txkey("Saichimonji Slash"), &S::saichimonjislashdmgpercent, "% )",
                                                      kGreyShades, KORVATH_HIT_RESULTS(saichimonjislash)),
                                          shades)));
    const std::pair<A, ResultFields> rows[] = {
        {A::hit1, KORVATH_HIT_RESULTS(ittohit1)},       {A::hit2, KORVATH_HIT_RESULTS(ittohit2)},
        {A::hit3, KORVATH_HIT_RESULTS(ittohit3)},       {A::hit4, KORVATH_HIT_RESULTS(ittohit4)},
        {A::plunge, KORVATH_HIT_RESULTS(ittoplunge)},   {A::lplunge, KORVATH_HIT_RESULTS(ittolplunge)},
        {A::hplunge, KORVATH_HIT_RESULTS(ittohplunge)},
    };
    // These rows recolour with the same shades function as the headers; Itto's list has no hit 5.
    for (const auto& [a, fields] : rows)
        addWithGap(tile->bodyColumn(), storedTriple(ctx, shadedBy(standardStored(a, "%)", kGreyShades, fields), shades)));
    column->addWidget(tile);
}

void eulaBlock(const PanelContext& ctx, QBoxLayout* column) {
    // Eula's body mixes standard rows with two keyed charged-attack bars, placed between hit 5 and
    // the plunges.
    ExpansionTile* tile = storedTile(ctx, comboHeader(), 0);
    addBody(ctx, tile,
            {standardStored(A::hit1), standardStored(A::hit2), standardStored(A::hit3, "% × 2)"),
             standardStored(A::hit4, "% )"), standardStored(A::hit5, "% × 2)"),
             keyedStored(txkey("Charged Attack Spinning Damage"), &S::chargedattackspinningdmgpercent, "%)",
                         kGreyShades, KORVATH_HIT_RESULTS(chargedattackspinning)),
             keyedStored(txkey("Charged Attack Final Damage"), &S::chargedattackfinaldmgpercent, "%)", kGreyShades,
                         KORVATH_HIT_RESULTS(chargedattackfinal)),
             standardStored(A::plunge), standardStored(A::lplunge), standardStored(A::hplunge)});
    column->addWidget(tile);
}

void zhongliBlock(const PanelContext& ctx, QBoxLayout* column) {
    // Zhongli's combo includes hit 6; hit 1 is shown as × 2 and hit 5 as × 4.
    column->addWidget(comboTile(ctx, {{A::hit1, "% × 2)"}, {A::hit2}, {A::hit3}, {A::hit4}, {A::hit5, "% × 4)"},
                                      {A::hit6}, {A::charged, "% )"}, {A::plunge}, {A::lplunge}, {A::hplunge}}));
}

void yaeBlock(const PanelContext& ctx, QBoxLayout* column) {
    // Yae's header and rows all use purple shades and her own yae-prefixed result fields.
    ExpansionTile* tile = storedTile(ctx,
                                     keyedStored(txkey("Charged Attack Damage"), &S::chargedattackdmgpercent, "% )",
                                                 kPurpleShades, KORVATH_HIT_RESULTS(yaechargedatk)),
                                     0);
    addBody(ctx, tile,
            {standardStored(A::hit1, "% × 2)", kPurpleShades, KORVATH_HIT_RESULTS(yaehit1)),
             standardStored(A::hit2, "%)", kPurpleShades, KORVATH_HIT_RESULTS(yaehit2)),
             standardStored(A::hit3, "%)", kPurpleShades, KORVATH_HIT_RESULTS(yaehit3)),
             standardStored(A::plunge, "%)", kPurpleShades, KORVATH_HIT_RESULTS(yaeplunge)),
             standardStored(A::lplunge, "%)", kPurpleShades, KORVATH_HIT_RESULTS(yaelplunge)),
             standardStored(A::hplunge, "%)", kPurpleShades, KORVATH_HIT_RESULTS(yaehplunge))});
    column->addWidget(tile);
}

void ayatoBlock(const PanelContext& ctx, QBoxLayout* column) {
    // Same row layout as Raiden's tile.
    column->addWidget(comboTile(ctx, {{A::hit1}, {A::hit2}, {A::hit3}, {A::hit4, "% × 2)"}, {A::hit5}, {A::charged},
                                      {A::plunge}, {A::lplunge}, {A::hplunge}}));
}

void xianglingBlock(const PanelContext& ctx, QBoxLayout* column) {
    // The combo tile is created first and kept, so the Oil Meets Fire group can be appended to its
    // body after the standard rows.
    ExpansionTile* tile = comboTile(ctx, {{A::hit1}, {A::hit2}, {A::hit3, "% × 2)"}, {A::hit4, "% × 4)"}, {A::hit5},
                                          {A::charged, "% × 3)"}, {A::plunge}, {A::lplunge}, {A::hplunge}});
    const StoredBarFn oil =
        fixedStored(txkey("Oil Meets Fire Damage"), ":(75%)", kRed500Shades, KORVATH_HIT_RESULTS(oilmeetsfire));
    // Oil Meets Fire and its vaporize bar (factor 1.5, red label) show only while xianglingc2On
    // holds; the label is the fixed text ":(75%)".
    tile->bodyColumn()->addWidget(shownWhile(
        ctx, &S::xianglingc2On,
        {storedTriple(ctx, oil), gap(), amplifiedTriple(ctx, oil, Amplifier::vaporize, 1.5, kLabelRed), gap()}));
    column->addWidget(tile);
}

void xingqiuBlock(const PanelContext& ctx, QBoxLayout* column) {
    ExpansionTile* tile = storedTile(ctx, comboHeader(), 0);
    addBody(ctx, tile,
            {standardStored(A::hit1), standardStored(A::hit2), standardStored(A::hit3, "%× 2)"),
             standardStored(A::hit4), standardStored(A::hit5, "%× 2)"),
             [](const S& s) {
                 StoredBar b;
                 b.label.key(txkey("Charged Attack Damage"))
                     .text(":(")
                     .fixedOneDecimal(s.chargedattackdmgpercent)
                     .text("%)");
                 b.values = storedValues(s, KORVATH_HIT_RESULTS(chargedatk));
                 return b;
             },
             standardStored(A::plunge), standardStored(A::lplunge), standardStored(A::hplunge)});
    column->addWidget(tile);
}

void yelanBlock(const PanelContext& ctx, QBoxLayout* column) {
    // The barb bar heads tile 0, and its vaporize bar (factor 2.0, blue label) is the body's first
    // row, ahead of the standard rows.
    const StoredBarFn barb = keyedStored(txkey("Breakthrough Barb Damage"), &S::breakthroughbarbdmgpercent, "%)",
                                         kBlueShades, KORVATH_HIT_RESULTS(breakthroughbarb));
    ExpansionTile* tile = storedTile(ctx, barb, 0);
    addAmplified(ctx, tile->bodyColumn(), barb, Amplifier::vaporize, 2.0, kLabelBlue);
    addBody(ctx, tile,
            {standardStored(A::hit1), standardStored(A::hit2), standardStored(A::hit3), standardStored(A::hit4),
             standardStored(A::aim), standardStored(A::plunge), standardStored(A::lplunge),
             standardStored(A::hplunge)});
    // The aimed shot and its vaporize bar are appended after the standard rows, so they close the
    // body.
    const StoredBarFn aimed = keyedStored(txkey("Charged Aim Shoot Damage"), &S::yelancaimdmgpercent, "%)", kBlueShades,
                                          KORVATH_HIT_RESULTS(yelancaim));
    addWithGap(tile->bodyColumn(), storedTriple(ctx, aimed));
    addAmplified(ctx, tile->bodyColumn(), aimed, Amplifier::vaporize, 2.0, kLabelBlue);
    column->addWidget(tile);
    column->addWidget(gap());

    // Reuses breakthroughbarbdmgpercent, the same multiplier as the first tile, with "% * 156%)"
    // following it in the label.
    const StoredBarFn special = keyedStored(txkey("Special Breakthrough Barb Damage"), &S::breakthroughbarbdmgpercent,
                                            "% * 156%)", kBlueShades, KORVATH_HIT_RESULTS(spbreakthroughbarb));
    // Tile index 1, since the barb tile holds 0.
    ExpansionTile* second = storedTile(ctx, special, 1);
    addAmplified(ctx, second->bodyColumn(), special, Amplifier::vaporize, 2.0, kLabelBlue);
    const S& s = ctx.state();
    // The whole second tile, not just one row, is shown only while yelanc6On holds; the gap above
    // it stays either way.
    bindVisible(ctx, second, [&s] { return s.yelanc6On; });
    column->addWidget(second);
}

void tartagliaBlock(const PanelContext& ctx, QBoxLayout* column) {
    // Tartaglia's combo includes hit 6 and the aimed shot; the keyed aimed, Riptide Flash and
    // Riptide Burst bars are appended after them.
    ExpansionTile* tile = comboTile(ctx, {{A::hit1}, {A::hit2}, {A::hit3}, {A::hit4}, {A::hit5}, {A::hit6}, {A::aim},
                                          {A::plunge}, {A::lplunge}, {A::hplunge}});
    addBody(ctx, tile,
            {keyedStored(txkey("Charged Aim Shoot Damage"), &S::tartagliacaimdmgpercent, "%)", kBlueShades,
                         KORVATH_HIT_RESULTS(tartagliacaim)),
             keyedStored(txkey("Riptide Flash Damage"), &S::riptideflashdmgpercent, "% × 3)", kBlueShades,
                         KORVATH_HIT_RESULTS(riptideflash)),
             keyedStored(txkey("Riptide Burst Damage"), &S::riptideburstdmgpercent, "%)", kBlueShades,
                         KORVATH_HIT_RESULTS(riptideburst))});
    column->addWidget(tile);
    // The trailing gap separates this tile from whatever the panel adds after it.
    column->addWidget(gap());
}

void kokomiBlock(const PanelContext& ctx, QBoxLayout* column) {
    // The header and the rows pass only shades, so they show the generic chain's results, in blue.
    ExpansionTile* tile = storedTile(ctx, standardStored(A::charged, "% )", kBlueShades), 0);
    addBody(ctx, tile,
            {standardStored(A::hit1, "% × 2)", kBlueShades), standardStored(A::hit2, "%)", kBlueShades),
             standardStored(A::hit3, "%)", kBlueShades), standardStored(A::plunge, "%)", kBlueShades),
             standardStored(A::lplunge, "%)", kBlueShades), standardStored(A::hplunge, "%)", kBlueShades)});
    // The Swimming Fish bar, with the fixed label ":(30%HP)", appears only while kokomic1On holds,
    // and no gap follows it.
    tile->bodyColumn()->addWidget(
        shownWhile(ctx, &S::kokomic1On,
                   {storedTriple(ctx, fixedStored(txkey("Swimming Fish Damage"), ":(30%HP)", kBlueShades,
                                                  KORVATH_HIT_RESULTS(kokomiconstellation1)))}));
    column->addWidget(tile);
}

void tighnariBlock(const PanelContext& ctx, QBoxLayout* column) {
    // Tighnari's tile 0 carries only standard rows; his arrow bars follow it, loose in the panel
    // column.
    ExpansionTile* tile = storedTile(ctx,
                                     keyedStored(txkey("Charged Aim Shoot Damage"), &S::tighnaricaimdmgpercent, "%)",
                                                 kLightGreenShades, KORVATH_HIT_RESULTS(tighnaricaim)),
                                     0);
    addBody(ctx, tile,
            {standardStored(A::hit1, "% × 2)"), standardStored(A::hit2), standardStored(A::hit3, "% * 2)"),
             standardStored(A::hit4), standardStored(A::aim), standardStored(A::plunge), standardStored(A::lplunge),
             standardStored(A::hplunge)});
    column->addWidget(tile);
    column->addWidget(gap());
    // The Wreath and Clusterbloom bars sit outside the tile, each preceded by a gap.
    column->addWidget(storedTriple(ctx, keyedStored(txkey("Wreath Arrow DMG"), &S::wreatharrowdmgpercent, "%)",
                                                    kLightGreenShades, KORVATH_HIT_RESULTS(wreatharrow))));
    column->addWidget(gap());
    column->addWidget(
        storedTriple(ctx, keyedStored(txkey("Clusterbloom Arrow DMG"), &S::clusterbloomarrowdmgpercent, "% * 4)",
                                      kLightGreenShades, KORVATH_HIT_RESULTS(clusterbloomarrow))));
    column->addWidget(gap());
    // The extra Clusterbloom bar, fixed at ":(150%)" with its own fields, is shown only while
    // tighnaric6On holds; the gap above it stays visible.
    column->addWidget(
        shownWhile(ctx, &S::tighnaric6On,
                   {storedTriple(ctx, fixedStored(txkey("Clusterbloom Arrow DMG"), ":(150%)", kLightGreenShades,
                                                  KORVATH_HIT_RESULTS(addtionalclusterbloomarrow)))}));
}

}  // namespace korvath
