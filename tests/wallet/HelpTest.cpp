/*
 * Checks the help pages of the app in two groups. The FAQ tests read compiled texts or a small
 * fixed set, open the screen from the signed-in lobby, switch its language and open an answer in
 * the popup. The tutorial test opens the video from the wallet and moves the test clock until the
 * player is ready, then fetches the same URL from the backend.
 */
#include "wallet/HistoryFixture.h"

#include <QRegularExpression>

namespace marvolt::testing {
namespace {

using Help = HistoryFixture;

// Two short questions whose texts differ by number and language, so a wrong row or a wrong
// language shows up at once: "A2" can only be the second answer in English.
FaqTexts twoQuestions() {
    return FaqTexts::read(Json::parse(R"({"titles": [{"english": "Help", "hindi": "सहायता"}],
        "questions": [{"english": {"question": "Q1", "answer": "A1"}, "hindi": {"question": "प1", "answer": "उ1"}},
                      {"english": {"question": "Q2", "answer": "A2"}, "hindi": {"question": "प2", "answer": "उ2"}}]})"));
}

TEST(Faq, TheCompiledTextsHaveEveryQuestionInBothLanguages) {
    const FaqTexts texts = FaqTexts::scene();
    EXPECT_GE(texts.questions.size(), 8U);
    EXPECT_EQ(texts.titles.size(), 3U);
    for (const LanguageSelection& question : texts.questions) {
        EXPECT_FALSE(question.English.EnglishAnswer.isEmpty() || question.Hindi.HindiAnswer.isEmpty());
        // The range is the Devanagari block, so an English text left in the Hindi field fails here
        // even though it isn't empty.
        EXPECT_TRUE(question.Hindi.HindiQustion.contains(QRegularExpression("[\\x{0900}-\\x{097F}]")));
    }
}

TEST_F(Help, TheFaqOpensInEnglishAndAnswersInTheLanguageShown) {
    openSignedIn();
    FaqScreen faq(lobby(), twoQuestions());
    EXPECT_FALSE(faq.canvas.visible());
    faq.Show();
    EXPECT_EQ(faq.languageSelections.at<QuestionRow>(1).Qustiontext, "Q2");
    EXPECT_EQ(faq.titleLanguages[0].text(), "Help");

    faq.OnChangeLanguageButtonClick();
    // The row is copied after the switch and then handed to the click, so the popup gets the Hindi
    // pair "प2" and "उ2".
    const QuestionRow second = faq.languageSelections.at<QuestionRow>(1);
    EXPECT_EQ(faq.titleLanguages[0].text(), "सहायता");
    faq.OnQustionButtonClick(second.Qustiontext, second.answer);
    EXPECT_TRUE(faq.faqPopupCanvas.visible());
    EXPECT_EQ(faq.Qustion.text() + ' ' + faq.Answer.text(), "प2 उ2");
    faq.OnOkButtonClick();
    EXPECT_TRUE(faq.Qustion.text().isEmpty() && faq.Answer.text().isEmpty() && !faq.faqPopupCanvas.visible());

    faq.Action_Close();
    // Closing while Hindi is shown and opening again must bring back English, in the rows and on
    // the language button.
    faq.Show();
    EXPECT_EQ(faq.languageSelections.at<QuestionRow>(0).answer, "A1");
    EXPECT_EQ(faq.languageButtonImage.sprite(), art("wallet/language-english"));
}

TEST_F(Help, TheTutorialPlaysOverAndOverOnceItIsPreparedAndTheBackendServesIt) {
    openSignedIn();
    Howtovideo& tutorial = wallet().tutorial;
    tutorial.Action_HowToPlay_Open();
    EXPECT_EQ(tutorial.videoPlayer.url(), app().settings.tutorialVideoUrl);
    EXPECT_TRUE(tutorial.videoPlayer.visible());
    // Time alone doesn't start the video: after five seconds without a length it's still not
    // playing and its image stays hidden. Once the length is set, one more second is enough.
    world.advance(5);
    EXPECT_FALSE(tutorial.videoPlayer.playing() || tutorial.rawImage.visible());
    tutorial.videoPlayer.setLength(27);
    world.advance(1);
    EXPECT_TRUE(tutorial.videoPlayer.playing() && tutorial.rawImage.visible());
    EXPECT_TRUE(tutorial.videoPlayer.looping() && tutorial.videoPlayer.filling());
    tutorial.Action_HowToPlay_Close();
    EXPECT_FALSE(tutorial.videoPlayer.playing());

    const HttpResponse video =
        world.backend().answer(HttpRequest::get(QUrl(app().settings.tutorialVideoUrl)));
    EXPECT_EQ(video.contentType, "video/mp4");
    // An MP4 file begins with a four-byte box size followed by the box type, so "ftyp" stands at
    // bytes 4 to 7.
    EXPECT_EQ(video.body.mid(4, 4), "ftyp");
    EXPECT_LT(video.body.size(), 1 << 20);
}

} // namespace
} // namespace marvolt::testing
