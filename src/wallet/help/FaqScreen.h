// The questions and answers of the help page, in English or Hindi. Their texts are the scene's data
// (wallet/data/faq.json); the panel only switches between the languages and opens an answer.
#pragma once

#include "engine/Rows.h"
#include "lobby/core/LobbyConcern.h"

namespace marvolt {

struct EnglishLanguage {
    QString EnglishQustion;
    QString EnglishAnswer;
};

struct HindiLanguage {
    QString HindiQustion;
    QString HindiAnswer;
};

struct LanguageSelection {
    EnglishLanguage English;
    HindiLanguage Hindi;
};

struct TitleLanguages {
    QString EnglishTitle;
    QString HindiTitle;
};

/// A question as the list shows it, with the answer that its button opens.
struct QuestionRow {
    Q_GADGET
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString Qustiontext MEMBER Qustiontext)
    Q_PROPERTY(QString answer MEMBER answer)

public:
    int index = 0;
    QString Qustiontext;
    QString answer;
};

struct FaqTexts {
    std::vector<LanguageSelection> questions;
    std::vector<TitleLanguages> titles;

    /// The texts compiled into the app.
    static FaqTexts scene();
    /// Throws `JsonError` when the file does not have the shape of the FAQ.
    static FaqTexts read(const Json& file);
};

class FaqScreen : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(FaqScreen)
    MARVOLT_WIDGET(marvolt::Panel, canvas)
    MARVOLT_WIDGET(marvolt::Rows, languageSelections)
    MARVOLT_WIDGETS(marvolt::Text, titleLanguages, 3)
    MARVOLT_WIDGET(marvolt::Image, languageButtonImage)
    MARVOLT_WIDGET(marvolt::Panel, faqPopupCanvas)
    MARVOLT_WIDGET(marvolt::Text, Qustion)
    MARVOLT_WIDGET(marvolt::Text, Answer)

public:
    explicit FaqScreen(TitleScreen& lobby, FaqTexts texts = FaqTexts::scene());

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Action_Close();
    Q_INVOKABLE void OnChangeLanguageButtonClick();
    Q_INVOKABLE void OnQustionButtonClick(const QString& qustion, const QString& answer);
    Q_INVOKABLE void OnOkButtonClick();

    void Hide();

    /// Set while the next switch goes to English, that is, while Hindi is shown.
    bool IsEnglish = true;

private:
    const FaqTexts texts_;
};

} // namespace marvolt
