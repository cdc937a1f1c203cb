#pragma once

#include "judging.h"
#include "question.h"
#include "soundcues.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavimo {

// What one answer asks of the window, in this order: start the cue, show the message and wait
// until the player dismisses it, write the score line, empty both boxes and give the hour box
// the focus, tell the session the answer is done (FinishAnswer), then draw the clock again when
// a new question is due.
struct AnswerOutcome {
    Verdict verdict;
    std::optional<Cue> cue; // none while the sound is off, and none for an input error
    std::optional<std::string> message; // the right time after a wrong answer, or the input error
    std::optional<std::string> score; // the score line's new text; none when it stays as it is
    bool newQuestion; // the clock must be drawn again, with a new time
};

// One run of the quiz, as the desktop window and the web page both play it: the time on the
// clock, the score, the sound switch, and what each answer leads to. The window only shows and
// plays what it is told, so the two cannot judge, count or word an answer differently.
class QuizSession {
public:
    // One of the core's English texts (texts.h) in the player's language; n chooses among the
    // forms of a text marked TAVIMO_TEXT_N, and is -1 for the others.
    using Translate = std::function<std::string(std::string_view english, int n)>;
    // Where each question's seed comes from.
    using SeedSource = std::function<std::uint32_t()>;

    // The texts are translated once, here; digitZero is the zero of the digits the numbers are
    // written in (see SchoolDigitZero).
    explicit QuizSession(const Translate &translate = {}, char32_t digitZero = U'0',
        SeedSource seed = MillisecondTick);

    // Starts the run afresh: no answers, the sound on, a question due.
    void Start();

    // The time on the clock. Drawn only when a question is due, so that painting the same clock
    // again (the window uncovered or resized) never changes the question.
    Time Shown() const { return {Hour, Min}; }
    bool QuestionDue() const { return NewQuestion; }
    // Draws the new question when one is due; the window calls it when it paints the clock.
    Time GetHourMin();

    // An answer is judged only when both boxes hold something; otherwise a press of Submit or
    // Enter does nothing at all.
    static bool Ready(std::string_view hourText, std::string_view minText);
    // Judges the answer typed and counts it. Nothing, when a box is empty or the last answer is
    // not finished yet: an Enter or a click that arrives while an answer's message is up (a
    // double Enter on a busy machine) is not another answer.
    std::optional<AnswerOutcome> CheckAnswer(std::string_view hourText, std::string_view minText);
    // The window has shown what the answer asked for. Only now is the next question due, so that
    // the clock behind the message still shows the time the message names.
    void FinishAnswer();

    // The switch governs the cues of the answers after a click; a cue already playing plays on.
    void SwitchSound() { SoundOn = !SoundOn; }
    bool SoundIsOn() const { return SoundOn; }
    // What the switch says: what a click on it will do.
    const std::string &SoundSwitchCaption() const;

    // The zero of the digits the numbers are written in, on the clock's face too.
    char32_t DigitZero() const { return m_digitZero; }

    int CorrectCount() const { return Correct; }
    int JudgedCount() const { return Question; }

private:
    struct Wording {
        std::string inputError;
        std::array<std::string, 13> reveal; // by the hour: 1 to 12, and 0 before the first question
        std::string score;
        std::string soundOff;
        std::string soundOn;
    };

    Wording m_wording;
    char32_t m_digitZero;
    SeedSource m_seed;

    int Hour = 0;
    int Min = 0;
    int Correct = 0;
    int Question = 0;
    bool SoundOn = true;
    bool NewQuestion = true;
    bool SoundMissing = false; // nothing sets it: a hook for a program that finds its cues missing

    bool m_answering = false; // between CheckAnswer and FinishAnswer
    bool m_answerCounted = false; // the answer being finished was judged
};

} // namespace tavimo
