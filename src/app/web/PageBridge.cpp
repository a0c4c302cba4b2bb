/*
 * Carries Back presses and questions from the page's script into the game and the answers back,
 * through calls on Module.wlPage. A question is fetched as a kind and a text, sent to a console or
 * to the UI layout, and answered as JSON; an unknown kind gets a JSON error, so the asker still
 * hears back. The answers describe the game as it stands at the moment of the call.
 */
#include "app/web/PageBridge.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/GameApp.h"
#include "app/console/Console.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace wl {

namespace {

// A page that asks faster than the game draws waits for the next frames.
constexpr int kQuestionsPerFrame = 16;

// The oldest question's kind and text, or false when there is none.
bool nextQuestion(std::string& kind, std::string& text) {
    // The terminating zero is counted in, so 0 can only mean that no question waits: "console"
    // gives 8, an empty kind 1.
    const int kindBytes = EM_ASM_INT({
        const question = Module.wlPage.nextQuestion();
        return question ? lengthBytesUTF8(question.kind) + 1 : 0;
    });
    if (kindBytes == 0) return false;
    // nextQuestion() is called three times in all for one question, so it has to keep returning
    // the same one until answer() is called.
    const int textBytes =
        EM_ASM_INT({ return lengthBytesUTF8(String(Module.wlPage.nextQuestion().text)) + 1; });
    std::vector<char> kindBuffer(static_cast<std::size_t>(kindBytes));
    std::vector<char> textBuffer(static_cast<std::size_t>(textBytes));
    EM_ASM(
        {
            const question = Module.wlPage.nextQuestion();
            stringToUTF8(question.kind, $0, $1);
            stringToUTF8(String(question.text), $2, $3);
        },
        kindBuffer.data(), kindBytes, textBuffer.data(), textBytes);
    kind = kindBuffer.data();
    text = textBuffer.data();
    return true;
}

}  // namespace

PageBridge::PageBridge(GameApp& app) : app_(app) {}

void PageBridge::passBackPresses() {
    // Several presses since the last call become one tap.
    if (EM_ASM_INT({ return Module.wlPage.takeBackPresses(); }) > 0) app_.input().tap(Key::Back);
}

void PageBridge::answerQuestions(glm::vec2 screen) {
    std::string kind, text;
    // The limit is tested first, so a question beyond it is not fetched: with 20 waiting, 16 are
    // answered now and 4 are left for the next call.
    for (int i = 0; i < kQuestionsPerFrame && nextQuestion(kind, text); ++i) {
        std::string answer;
        if (kind == "console")
            answer = answerConsoleLine(text);
        else if (kind == "element")
            answer = answerElement(text, screen);
        else
            answer = nlohmann::json{{"error", "no such question: " + kind}}.dump();
        EM_ASM({ Module.wlPage.answer(UTF8ToString($0)); }, answer.c_str());
    }
}

void PageBridge::gameEnded() {
    EM_ASM({ Module.wlPage.gameEnded(); });
}

std::string PageBridge::answerConsoleLine(const std::string& line) {
    std::ostringstream output;
    // The browser runs the frames: a line that would advance them stops instead.
    Console console(
        app_.engine(),
        [](double) { throw ScriptError("the page runs its own frames; ask again later"); }, output);
    const int status = console.runText(line, "page");
    return nlohmann::json{{"status", status}, {"output", output.str()}}.dump();
}

// The rectangle's top edge becomes y: on a screen 1080 high with the top edge at 1000, y is 80. A
// missing object and one without a rectangle both answer found false.
std::string PageBridge::answerElement(const std::string& path, glm::vec2 screen) {
    GameObject* object = app_.engine().find(path);
    const auto rect = object ? UiLayout(screen).rectOf(*object) : std::nullopt;
    if (!rect) return nlohmann::json{{"found", false}}.dump();
    const Text* text = object->getComponent<Text>();
    // The layout's origin is the lower left corner, the page's the upper left.
    return nlohmann::json{{"found", true},
                          {"active", object->activeInHierarchy()},
                          {"text", text ? text->text : ""},
                          {"x", rect->min.x},
                          {"y", screen.y - rect->max().y},
                          {"width", rect->size.x},
                          {"height", rect->size.y},
                          {"screenWidth", screen.x},
                          {"screenHeight", screen.y}}
        .dump();
}

}  // namespace wl
