/*
 * Loads the help page's texts in both languages and shows one of them at a time. The switch
 * rebuilds the question rows and the headings from the texts, which stay unchanged after
 * construction, and flips IsEnglish for the next switch. Opening the page therefore sets the flag
 * first and then runs the same switch.
 */
#include "wallet/help/FaqScreen.h"

#include "engine/Files.h"
#include "lobby/TitleScreen.h"

namespace marvolt {
namespace {

// The button carries the sprite of the language now shown, not of the one that a tap would bring.
const QUrl englishSprite = art("wallet/language-english");
const QUrl hindiSprite = art("wallet/language-hindi");

} // namespace

// Texts that read rejects leave a warning and empty lists, so the screen can still be built.
FaqTexts FaqTexts::scene() {
    const auto texts = tryRead(Json::parse(readFile(":/data/wallet/faq.json").value_or("")), read);
    if (!texts) qWarning("The FAQ cannot be read.");
    return texts.value_or(FaqTexts());
}

// Both languages of an entry are stored together, so a switch keeps the order and number of the
// questions.
FaqTexts FaqTexts::read(const Json& file) {
    FaqTexts texts;
    for (const Json& entry : file["questions"].items()) {
        const Json& english = entry["english"];
        const Json& hindi = entry["hindi"];
        texts.questions.push_back({{english["question"].string(), english["answer"].string()},
                                   {hindi["question"].string(), hindi["answer"].string()}});
    }
    for (const Json& title : file["titles"].items())
        texts.titles.push_back({title["english"].string(), title["hindi"].string()});
    return texts;
}

FaqScreen::FaqScreen(TitleScreen& lobby, FaqTexts texts) : LobbyConcern(lobby), texts_(std::move(texts)) {
    // True makes the switch below fill in English; afterwards the flag is false, and the next tap
    // brings Hindi.
    IsEnglish = true;
    OnChangeLanguageButtonClick();
    Hide();
}

void FaqScreen::Show() {
    tap();
    // Each opening starts in English again, whatever language was left on.
    IsEnglish = true;
    OnChangeLanguageButtonClick();
    canvas.show();
}

void FaqScreen::Hide() {
    canvas.hide();
    faqPopupCanvas.hide();
}

void FaqScreen::Action_Close() {
    tap();
    Hide();
}

// Headings and questions are switched each by their own list, so either may be of any length.
void FaqScreen::OnChangeLanguageButtonClick() {
    // Taken before the flip, since the rest of the method needs the language to show now.
    const bool english = IsEnglish;
    IsEnglish = !english;
    languageButtonImage.setSprite(english ? englishSprite : hindiSprite);

    std::vector<QuestionRow> rows;
    for (const LanguageSelection& question : texts_.questions) {
        // The size before the row is added is its index: 0 for the first, 1 for the second.
        const int index = static_cast<int>(rows.size());
        rows.push_back(
            english ? QuestionRow{index, question.English.EnglishQustion, question.English.EnglishAnswer}
                    : QuestionRow{index, question.Hindi.HindiQustion, question.Hindi.HindiAnswer});
    }
    languageSelections.assign(rows);

    // Stops at the shorter list: with three labels and two titles, the third label keeps its text.
    for (std::size_t i = 0; i < titleLanguages.size() && i < texts_.titles.size(); ++i)
        titleLanguages[i].setText(english ? texts_.titles[i].EnglishTitle : texts_.titles[i].HindiTitle);
}

// The texts come from the tapped row, so no lookup by index or language is needed.
void FaqScreen::OnQustionButtonClick(const QString& qustion, const QString& answer) {
    faqPopupCanvas.show();
    Qustion.setText(qustion);
    Answer.setText(answer);
}

void FaqScreen::OnOkButtonClick() {
    faqPopupCanvas.hide();
    Answer.clear();
    Qustion.clear();
}

} // namespace marvolt
