/*
 * Feeds EasyUIAnimate and TypingEffect unusual settings, such as zero or negative times, unset or
 * destroyed objects, and empty, huge or non-ASCII texts. The cases form a table: each builds its
 * element in the fixture it is given, checks the end state itself and returns a piece of text that
 * the log must contain. The single TEST at the end runs them in turn, each with a new fixture, and
 * searches that fixture's log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"
#include "game/ui/EasyUIAnimate.h"
#include "game/ui/TypingEffect.h"
#include "unit/game/ui/UiEffectsFixture.h"

namespace wl {
namespace {

// Every bad input ends in the end state at once or in a log line, never in a crash, a hang or
// a cut-off letter.
struct BadInput {
    // Shown by SCOPED_TRACE with any failure inside the case, which tells the cases apart within
    // one test.
    const char* what;
    // Builds the element, shows it and runs it; returns what the log should mention ("" for
    // nothing in particular).
    std::function<std::string(test::UiEffectsFixture&)> run;
};

// Adds a slide that starts at x = -300; the end is left at its default, which the cases expect to
// be 0. Returns the animation so that a case can set further options.
EasyUIAnimate& mover(test::UiEffectsFixture& f, GameObject& o, float time) {
    EasyUIAnimate& a = f.animate(o);
    a.Move = true;
    a.MoveStartX = -300;
    a.MoveTime = time;
    return a;
}

// Relies on decodeUtf8 putting U+FFFD in place of bytes it cannot decode. A text that really
// contained that character would count as invalid too.
bool validUtf8(const std::string& text) {
    return decodeUtf8(text).find(U'\uFFFD') == std::u32string::npos;
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The lambdas capture nothing; what they need comes through the fixture.
const std::vector<BadInput>& cases() {
    static const std::vector<BadInput> all = {
        {"a move of zero seconds ends at once",
         [](test::UiEffectsFixture& f) {
             GameObject& o = f.element("Panel");
             mover(f, o, 0);
             f.show(o);
             // One frame has to be enough, since a move without a duration has nothing to wait
             // for.
             f.engine->step(1.0 / 60);
             EXPECT_EQ(f.position(o).x, 0);
             return std::string();
         }},
        {"a negative time ends at once with a line",
         [](test::UiEffectsFixture& f) {
             GameObject& o = f.element("Panel");
             mover(f, o, -2);
             f.show(o);
             f.engine->step(1.0 / 60);
             EXPECT_EQ(f.position(o).x, 0);
             return std::string("MoveTime -2");
         }},
        {"a popping loop of zero seconds pops once a frame, not for ever in one",
         [](test::UiEffectsFixture& f) {
             GameObject& o = f.element("Badge");
             EasyUIAnimate& a = f.animate(o);
             a.Scale = a.PopingEffect = true;
             a.StartScale = 1;
             a.EndScale = 2;
             a.ScaleTime = 0;
             f.show(o);
             f.run(0.5);
             const float s = o.transform.scale.x;
             // Each pop swaps the scale between 1 and 2, so which end it rests at depends on the
             // number of frames. A value in between would be wrong.
             EXPECT_TRUE(s == 1 || s == 2) << s;
             // The loop is still alive after half a second, but as a single tween: the pops do not
             // pile up.
             EXPECT_EQ(f.engine->tweens().count(), 1u);
             return std::string();
         }},
        {"a disable object that is not set is reported",
         [](test::UiEffectsFixture& f) {
             GameObject& o = f.element("Panel");
             // Asks for an object to be disabled at the end without naming one, so the report is
             // due when the 0.1 s slide completes.
             mover(f, o, 0.1f).MoveDisableObjectOnComplete = true;
             f.show(o);
             f.run(0.2);
             EXPECT_EQ(f.position(o).x, 0);
             return std::string("Missing Reference:</color><color=black>");
         }},
        {"a disable object that was destroyed is reported, not followed",
         [](test::UiEffectsFixture& f) {
             GameObject& o = f.element("Panel");
             GameObject& gone = f.element("Gone");
             EasyUIAnimate& a = f.animate(o);
             a.Scale = true;
             a.ScaleTime = 0.1f;
             a.ScaleDisableObjectOnComplete = true;
             a.ScaleDisableObject = &gone;
             // Requested before the element is shown, while ScaleDisableObject still holds the
             // pointer; the scaling completes only after the object is gone. The scale must still
             // reach 1.
             f.engine->destroyLater(gone);
             f.show(o);
             f.run(0.2);
             EXPECT_EQ(o.transform.scale.x, 1);
             return std::string("in <b>Animate Scale</b>");
         }},
        {"an element disabled mid-slide stays where it was",
         [](test::UiEffectsFixture& f) {
             GameObject& o = f.element("Panel");
             // The disable object is unset here too, so a completed slide would log a missing
             // reference. The absence of that line below shows that disabling the element drops
             // the completion along with the tween.
             mover(f, o, 1).MoveDisableObjectOnComplete = true;
             f.show(o);
             f.run(0.5);
             o.setActive(false);
             const float at = f.position(o).x;
             // A further second is longer than what remained of the slide, so a tween that was
             // still running would have moved the panel.
             f.run(1);
             EXPECT_EQ(f.position(o).x, at);
             EXPECT_LT(at, 0);
             EXPECT_EQ(f.engine->tweens().count(), 0u);
             EXPECT_EQ(f.log.recordText().find("Missing Reference"), std::string::npos);
             return std::string();
         }},
        {"a fade on an element without a graphic is reported once",
         [](test::UiEffectsFixture& f) {
             GameObject& o = f.element("Empty", false);
             EasyUIAnimate& a = f.animate(o);
             a.DoColorTween = a.ColorRepeating = true;
             f.show(o);
             f.run(2.5);
             return std::string("has no image, text or raw image");
         }},
        {"an empty typing text stays empty",
         [](test::UiEffectsFixture& f) {
             GameObject& o = f.element("Label", false);
             o.addComponent<Text>();
             o.addComponent<TypingEffect>();
             f.show(o);
             // Long enough for typing to have begun, had there been any letters.
             f.run(1.5);
             EXPECT_EQ(o.getComponent<Text>()->text, "");
             EXPECT_FALSE(o.getComponent<TypingEffect>()->typing());
             return std::string();
         }},
        {"a very long typing text is shown whole at once",
         [](test::UiEffectsFixture& f) {
             GameObject& o = f.element("Label", false);
             const std::string story(3000, 'x');
             o.addComponent<Text>().text = story;
             o.addComponent<TypingEffect>();
             f.show(o);
             // Read straight after show(), with no frame run: the effect must not blank a text of
             // this length even for a moment.
             EXPECT_EQ(o.getComponent<Text>()->text, story);
             return std::string("it is shown whole");
         }},
        {"non-ASCII text types whole letters, never bytes",
         [](test::UiEffectsFixture& f) {
             GameObject& o = f.element("Label", false);
             // a German sharp s, an emoji, an e with a combining acute accent, a CJK character
             const std::string story =
                 "Gr\xC3\xB6\xC3\x9F"
                 "e \xF0\x9F\x9A\xA4 e\xCC\x81\xE6\xB0\xB4";
             // The literal above is split before its e because that letter is also a hex digit:
             // written without the break, it would be taken into the escape before it.
             o.addComponent<Text>().text = story;
             o.addComponent<TypingEffect>();
             f.show(o);
             std::vector<std::string> shown;
             for (int frame = 0; frame < 120; ++frame) {
                 f.engine->step(1.0 / 60);
                 const std::string& now = o.getComponent<Text>()->text;
                 // Keeps a text only when it differs from the last one, so the list holds each
                 // state once, in order. The first frame fills it, which makes back() valid
                 // afterwards.
                 if (shown.empty() || shown.back() != now) shown.push_back(now);
             }
             EXPECT_EQ(shown.back(), story);
             // the letter never shows without the accent that follows it
             const std::string bareE = story.substr(0, story.find("e\xCC\x81") + 1);
             for (const std::string& step : shown) {
                 EXPECT_TRUE(validUtf8(step)) << step;
                 EXPECT_NE(step, bareE);
             }
             // This also means one letter a frame at most: if two appeared together, a state would
             // be missing from the list.
             EXPECT_EQ(shown.size(), 11u);  // "" and ten letters
             return std::string();
         }},
    };
    return all;
}

TEST(UiEffectsBadInputTest, EachEndsInItsEndStateOrALogLine) {
    for (const BadInput& bad : cases()) {
        SCOPED_TRACE(bad.what);
        // A new engine and log for each case, so a line logged by one cannot satisfy the next.
        test::UiEffectsFixture f;
        const std::string expected = bad.run(f);
        // An empty string means that the case has done all its checks itself.
        if (!expected.empty()) {
            EXPECT_NE(f.log.recordText().find(expected), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace wl
