/*
 * Runs one quiz as a cycle of three calls. GetHourMin draws a time when NewQuestion is set,
 * CheckAnswer judges against that time and locks out further answers, and FinishAnswer unlocks
 * and, after a counted answer, sets NewQuestion for the next GetHourMin. An input error goes
 * through the same lock but leaves the question and both counts alone.
 */
#include "quizsession.h"

#include "texts.h"

namespace tavimo {

QuizSession::QuizSession(const Translate &translate, char32_t digitZero, SeedSource seed)
    : m_digitZero(digitZero)
    , m_seed(std::move(seed))
{
    // Without a translate function the English text is used as it stands.
    const auto tr = [&translate](std::string_view english, int n = -1) {
        return translate ? translate(english, n) : std::string(english);
    };
    m_wording.inputError = tr(kInputErrorText);
    for (int hour = 0; hour <= 12; ++hour)
        m_wording.reveal[hour] = tr(kRevealPattern, hour);
    m_wording.score = tr(kScorePattern);
    m_wording.soundOff = tr(kSoundOffCaption);
    m_wording.soundOn = tr(kSoundOnCaption);
    Start();
}

void QuizSession::Start()
{
    // Hour and Min are left alone, so Shown keeps returning the previous time until GetHourMin
    // draws.
    Question = 0;
    Correct = 0;
    SoundOn = true;
    SoundMissing = false;
    NewQuestion = true;
    m_answering = false;
    m_answerCounted = false;
}

Time QuizSession::GetHourMin()
{
    if (NewQuestion) {
        const Time drawn = DrawQuestion(m_seed());
        Hour = drawn.hour;
        Min = drawn.min;
        NewQuestion = false;
    }
    return Shown();
}

bool QuizSession::Ready(std::string_view hourText, std::string_view minText)
{
    return BothBoxesFilled(hourText, minText);
}

std::optional<AnswerOutcome> QuizSession::CheckAnswer(
    std::string_view hourText, std::string_view minText)
{
    if (m_answering || !Ready(hourText, minText))
        return std::nullopt;
    m_answering = true;

    // Starting from InputError means that an exception in Judge leaves the answer uncounted.
    Verdict verdict = Verdict::InputError;
    try {
        verdict = Judge(Shown(), hourText, minText);
    } catch (...) {
        // Whatever goes wrong while reading the answer, the player is asked to type it again.
    }
    m_answerCounted = verdict != Verdict::InputError;
    if (!m_answerCounted) {
        // Nothing is counted and the same clock stays up.
        return AnswerOutcome {verdict, std::nullopt, m_wording.inputError, std::nullopt, false};
    }

    AnswerOutcome outcome {verdict, std::nullopt, std::nullopt, std::nullopt, true};
    if (CueWanted(SoundOn, SoundMissing))
        outcome.cue = verdict == Verdict::Right ? Cue::Applause : Cue::Oops;
    if (verdict == Verdict::Right)
        ++Correct;
    else
        outcome.message = RevealText(Shown(), m_wording.reveal[Hour], m_digitZero);
    // Counted before the score is worded, so a first right answer passes 1 and 1 to ScoreText.
    ++Question;
    outcome.score = ScoreText(Correct, Question, m_wording.score, m_digitZero);
    return outcome;
}

void QuizSession::FinishAnswer()
{
    // After an input error only the lock is lifted; a call with no answer pending changes nothing.
    if (m_answering && m_answerCounted)
        NewQuestion = true;
    m_answering = false;
    m_answerCounted = false;
}

const std::string &QuizSession::SoundSwitchCaption() const
{
    return SoundOn ? m_wording.soundOff : m_wording.soundOn;
}

} // namespace tavimo
