/*
 * Turns a choice of level or object set into its toolbar pictures and menu check marks, then
 * starts a new game through ChangeLevels. The pictures for each choice come from a table, one row
 * per choice. The Level and Option methods only pass their fixed choice on.
 */
#include "game/zuno.h"

#include <algorithm>

// Each choice shows itself twice, by a check mark and a pressed toolbar picture,
// and starts a new game; choosing what is already chosen does nothing at all.

namespace {

using namespace BoardPictures;

// One row per level, read at index level - 1, so the rows must follow the order of the Level
// values, starting from 1.
struct LevelChoice { int16 level; int pic3x8, pic4x10, pic6x12; };
constexpr LevelChoice LevelChoices[] = {{Level::Beginner, Beginner.pressed, Intermediate.up, Expert.up},
                                        {Level::Intermediate, Beginner.up, Intermediate.pressed, Expert.up},
                                        {Level::Expert, Beginner.up, Intermediate.up, Expert.pressed}};

struct SetChoice { int16 set; int picMov, picFlag, picNums, picCards, picCols; };
// Both colour sets press the same Colours picture.
constexpr SetChoice SetChoices[] = {
    {Objects::AnythingThatMoves, AnimatedObjects.pressed, Flags.up, Numbers.up, Cards.up, Colours.up},
    {Objects::FlagsOfTheWorld, AnimatedObjects.up, Flags.pressed, Numbers.up, Cards.up, Colours.up},
    {Objects::Numbers, AnimatedObjects.up, Flags.up, Numbers.pressed, Cards.up, Colours.up},
    {Objects::PlayingCards, AnimatedObjects.up, Flags.up, Numbers.up, Cards.pressed, Colours.up},
    {Objects::ColorsFixed, AnimatedObjects.up, Flags.up, Numbers.up, Cards.up, Colours.pressed},
    {Objects::ColorsRandomized, AnimatedObjects.up, Flags.up, Numbers.up, Cards.up, Colours.pressed}};

} // namespace

void Zuno::chooseLevel(int16 level)
{
    if (SkillLevel == level)
        return;
    SkillLevel = level;
    // Valid only for a level from 1 to 3; any other value reads outside the table.
    const LevelChoice &c = LevelChoices[level - 1];
    Pic3x8->setPicture(list2(c.pic3x8));
    pic4x10->setPicture(list2(c.pic4x10));
    pic6x12->setPicture(list2(c.pic6x12));
    mnu3X8->setChecked(level == Level::Beginner);
    mnu4X10->setChecked(level == Level::Intermediate);
    mnu5X12->setChecked(level == Level::Expert);
    ChangeLevels();
}

void Zuno::Level1() { chooseLevel(Level::Beginner); }
void Zuno::Level2() { chooseLevel(Level::Intermediate); }
void Zuno::Level3() { chooseLevel(Level::Expert); }

void Zuno::chooseObjectSet(int16 set)
{
    if (ObjectSet == set)
        return;
    ObjectSet = set;
    // Only the animated objects have a wild-card pair.
    WildsDisabled = set == Objects::AnythingThatMoves ? 0 : 1;
    MnuAnything->setChecked(set == Objects::AnythingThatMoves);
    mnuFlags->setChecked(set == Objects::FlagsOfTheWorld);
    mnuNumbers->setChecked(set == Objects::Numbers);
    mnuPlayCards->setChecked(set == Objects::PlayingCards);
    mnuColors->setChecked(set == Objects::ColorsFixed);
    mnuColors2->setChecked(set == Objects::ColorsRandomized);
    // The result is used without a check for the end, so set must match one of the six rows.
    const SetChoice &c = *std::find_if(std::begin(SetChoices), std::end(SetChoices),
                                       [set](const SetChoice &s) { return s.set == set; });
    picMov->setPicture(list2(c.picMov));
    PicFlag->setPicture(list2(c.picFlag));
    PicNums->setPicture(list2(c.picNums));
    PicCards->setPicture(list2(c.picCards));
    Piccols->setPicture(list2(c.picCols));
    // The colours go on the backs before the new game. Choosing the randomized set again after
    // another set gives new colours.
    if (set == Objects::ColorsFixed)
        PaintFixedColors();
    else if (set == Objects::ColorsRandomized)
        PaintRandomColors();
    ChangeLevels();
}

void Zuno::Option1() { chooseObjectSet(Objects::AnythingThatMoves); }
void Zuno::Option2() { chooseObjectSet(Objects::FlagsOfTheWorld); }
void Zuno::Option3() { chooseObjectSet(Objects::Numbers); }
void Zuno::Option5() { chooseObjectSet(Objects::PlayingCards); }
void Zuno::Option6() { chooseObjectSet(Objects::ColorsFixed); }
void Zuno::Option7() { chooseObjectSet(Objects::ColorsRandomized); }
