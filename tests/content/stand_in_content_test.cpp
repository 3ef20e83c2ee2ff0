/*
 * Runs generateContent into a fresh folder per test and checks the output with the decoders the
 * player uses. Pictures are read with Qt, sounds with SDL and songs with the test's MIDI reader,
 * and movie files are checked byte by byte. generateContent returns an empty string on success and
 * a message otherwise. The request's optionCount callback gives each question's option count, and
 * tests change it to check the drawing and the error messages. One test compares two runs for
 * identical bytes.
 */
#include "content/stand_in_content.h"
#include "midi_reader.h"

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. A file that cannot be opened yields an empty vector, which then
// fails the later checks.
std::vector<std::uint8_t> bytesOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class StandInContent : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name plus the process id keeps different tests, and parallel runs of one test,
        // out of each other's folders.
        root_ = fs::path(::testing::TempDir()) /
                ("stand_in_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                 std::to_string(::getpid()));
        // Clears leftovers from an earlier run that did not reach TearDown.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    static content::ContentRequest request(const fs::path& folder, int questions)
    {
        content::ContentRequest r;
        r.folder = folder;
        r.questions = questions;
        // Question 1 gets 2 options, question 2 gets 3, and so on.
        r.optionCount = [](int question) { return question + 1; };
        return r;
    }

    fs::path root_;
};

struct Picture {
    std::string path;
    QByteArray format;
    QSize size;
};

TEST_F(StandInContent, WritesEveryFileInAFormatThePlayerReads)
{
    ASSERT_EQ(content::generateContent(request(root_, 3)), "");

    // Lists the fixed pictures with their Qt format names and sizes; the per-question pictures are
    // appended below.
    std::vector<Picture> pictures = {
        {"image/hinhmau.jpg", "jpeg", {150, 200}}, {"image/lui1.BMP", "bmp", {40, 40}},
        {"image/lui1b.BMP", "bmp", {40, 40}},      {"image/tien1.BMP", "bmp", {40, 40}},
        {"image/tien1b.BMP", "bmp", {40, 40}},
    };
    for (int question = 1; question <= 3; ++question) {
        pictures.push_back({"image/" + std::to_string(question) + ".jpg", "jpeg", {700, 520}});
        pictures.push_back({"image/image2/" + std::to_string(question) + ".jpg", "jpeg", {700, 520}});
    }
    for (const Picture& picture : pictures) {
        QImageReader reader(QString::fromStdString((root_ / picture.path).string()));
        EXPECT_EQ(reader.format(), picture.format) << picture.path;
        // A wrong format or failed read shows up as a size mismatch, with Qt's error text.
        EXPECT_EQ(reader.read().size(), picture.size) << picture.path << ": " << reader.errorString().toStdString();
    }
    // Only the requested questions get pictures.
    EXPECT_FALSE(fs::exists(root_ / "image/4.jpg"));

    for (const char* sound : {"audio/nut.wav", "audio/sai.wav"}) {
        SDL_AudioSpec spec{};
        Uint8* pcm = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV((root_ / sound).c_str(), &spec, &pcm, &length), nullptr) << sound << SDL_GetError();
        EXPECT_GT(length, 0u) << sound;
        SDL_FreeWAV(pcm);
    }

    std::set<std::vector<std::uint8_t>> songs;
    for (int number = 0; number < 25; ++number) {
        const fs::path path = root_ / "audio" / (std::to_string(number) + ".mid");
        const std::vector<std::uint8_t> bytes = bytesOf(path);
        const ReadMidi song = readMidi(bytes);
        ASSERT_EQ(song.error, "") << path;
        // Each song must run more than 2 and less than 10 seconds, by the reader's ticks, tempo
        // and resolution.
        EXPECT_GT(song.seconds(), 2.0) << path;
        EXPECT_LT(song.seconds(), 10.0) << path;
        songs.insert(bytes);
    }
    // A set of byte vectors counts distinct files, so 25 means no two songs are equal.
    EXPECT_EQ(songs.size(), 25u) << "some songs are the same";
}

// The quick-study answer pictures and the movie files are written only when asked for.
TEST_F(StandInContent, QuickStudyAnswersAndMoviesOnRequest)
{
    ASSERT_EQ(content::generateContent(request(root_ / "plain", 2)), "");
    // Without quickStudyAnswers the hinhanh folder is not created at all.
    EXPECT_FALSE(fs::exists(root_ / "plain/image/hinhanh"));

    content::ContentRequest r = request(root_ / "full", 2);
    r.quickStudyAnswers = true;
    r.movies = {"flashtb.swf", "DONGHO.SWF"};
    ASSERT_EQ(content::generateContent(r), "");
    for (int question = 1; question <= 2; ++question) {
        QImageReader reader(QString::fromStdString((root_ / "full/image/hinhanh" / (std::to_string(question) + ".jpg")).string()));
        EXPECT_EQ(reader.read().size(), QSize(700, 520)) << question;
    }
    for (const char* movie : {"flashtb.swf", "DONGHO.SWF"}) {
        const std::vector<std::uint8_t> bytes = bytesOf(root_ / "full/image" / movie);
        ASSERT_GE(bytes.size(), 8u) << movie;
        // The file must start with the uncompressed SWF signature.
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 3), "FWS") << movie;
        // Bytes 4 to 7 hold the file length little-endian. The cast keeps the top byte's shift out
        // of signed int.
        const std::uint32_t length = bytes[4] | bytes[5] << 8 | bytes[6] << 16 | static_cast<std::uint32_t>(bytes[7]) << 24;
        EXPECT_EQ(length, bytes.size()) << movie << ": the header tells the file's length";
        EXPECT_EQ((std::vector<std::uint8_t>(bytes.end() - 2, bytes.end())), (std::vector<std::uint8_t>{0, 0}))
            << movie << ": ends with the End tag";
    }
}

// Counts pixels clearly off the background where a fourth option would stand.
int inkWhereOptionFourStands(const QImage& picture)
{
    // The colour at (350, 495), below the scanned band, is taken as the background.
    const QColor background = picture.pixelColor(350, 495);
    int ink = 0;
    // Scans the band y 380 to 439, x 30 to 669, on the 700 × 520 question picture.
    for (int y = 380; y < 440; ++y)
        for (int x = 30; x < 670; ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Counts a pixel when its summed channel difference from the background exceeds 60 out
            // of a possible 765.
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) > 60)
                ++ink;
        }
    return ink;
}

TEST_F(StandInContent, QuestionPictureShowsItsNumberOfOptions)
{
    content::ContentRequest r = request(root_, 2);
    r.optionCount = [](int question) { return question == 1 ? 2 : 4; };
    ASSERT_EQ(content::generateContent(r), "");
    const QImage twoOptions(QString::fromStdString((root_ / "image/1.jpg").string()));
    const QImage fourOptions(QString::fromStdString((root_ / "image/2.jpg").string()));
    // Question 1 has 2 options, so the band must stay nearly empty; question 2 has 4 and must show
    // over 500 ink pixels.
    EXPECT_LT(inkWhereOptionFourStands(twoOptions), 20);
    EXPECT_GT(inkWhereOptionFourStands(fourOptions), 500);
}

TEST_F(StandInContent, SameRequestWritesTheSameBytes)
{
    ASSERT_EQ(content::generateContent(request(root_ / "first", 2)), "");
    ASSERT_EQ(content::generateContent(request(root_ / "second", 2)), "");
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root_ / "first")) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), root_ / "first");
        EXPECT_EQ(bytesOf(entry.path()), bytesOf(root_ / "second" / relative)) << relative;
        ++compared;
    }
    // Two questions give 2 × 2 question pictures, 5 fixed pictures, 2 sounds and 25 songs, 36
    // files in all. The first run writes exactly these, and each must match the second run.
    EXPECT_EQ(compared, 2 * 2 + 5 + 2 + 25);
}

TEST_F(StandInContent, ReportsWhatItCannotDo)
{
    content::ContentRequest noOptions = request(root_, 3);
    // An option count of 0 must be refused with a message that names the question.
    noOptions.optionCount = [](int question) { return question == 2 ? 0 : 4; };
    EXPECT_NE(content::generateContent(noOptions).find("question 2"), std::string::npos);

    // A plain file where the folder should be must make generation fail.
    std::ofstream(root_ / "a_file") << "not a folder";
    EXPECT_NE(content::generateContent(request(root_ / "a_file", 1)), "");
}

}  // namespace
