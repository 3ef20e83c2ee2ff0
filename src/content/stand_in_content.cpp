/*
 * Writes every content file for a ContentRequest. generateContent checks the option counts and
 * creates the folders. jobs then pairs each target path with a function that renders and saves
 * that one file, and runInParallel runs those functions on several threads, collecting the paths
 * that failed. Nothing is drawn or synthesized until a worker reaches its job. The result is empty
 * on success; otherwise it describes the first count, folder or write failure.
 */
#include "stand_in_content.h"

#include "midi_file.h"
#include "movie_file.h"
#include "option_counts.h"
#include "pictures.h"
#include "sounds.h"
#include "wav_file.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace content {
namespace {

namespace fs = std::filesystem;

struct Job {
    fs::path path;
    // Renders and saves the file at the given path, returning false if it could not be saved.
    std::function<bool(const fs::path&)> write;
};

constexpr int kJpegQuality = 90;

bool saveJpeg(const QImage& image, const fs::path& path)
{
    // QImage::save picks the writer from the format name, uses the given quality from 0 to 100,
    // and returns false on failure.
    return image.save(QString::fromStdString(path.string()), "JPG", kJpegQuality);
}

bool saveBmp(const QImage& image, const fs::path& path)
{
    return image.save(QString::fromStdString(path.string()), "BMP");
}

bool saveBytes(const std::vector<std::uint8_t>& bytes, const fs::path& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open sets failbit, which the later write and flush keep, so this one test covers
    // open, write and flush.
    return static_cast<bool>(file.flush());
}

std::vector<Job> jobs(const ContentRequest& request, const std::vector<int>& optionCounts)
{
    const fs::path image = request.folder / "image";
    const fs::path answers = image / "image2";
    const fs::path quickStudyAnswers = image / "hinhanh";
    const fs::path audio = request.folder / "audio";

    std::vector<Job> result;
    auto add = [&result](fs::path path, std::function<bool(const fs::path&)> write) {
        result.push_back({std::move(path), std::move(write)});
    };
    for (int question = 1; question <= request.questions; ++question) {
        // optionCounts must hold at least request.questions entries; generateContent builds it
        // with exactly one per question.
        const int options = optionCounts[static_cast<std::size_t>(question - 1)];
        const std::string name = std::to_string(question) + ".jpg";
        add(image / name, [question, options](const fs::path& p) { return saveJpeg(questionPicture(question, options), p); });
        add(answers / name, [question](const fs::path& p) { return saveJpeg(answerPicture(question), p); });
        // With quickStudyAnswers set, each answer picture is rendered a second time for the other
        // folder.
        if (request.quickStudyAnswers)
            add(quickStudyAnswers / name, [question](const fs::path& p) { return saveJpeg(answerPicture(question), p); });
    }
    // Movie names are joined to image/ exactly as given.
    for (const std::string& movie : request.movies)
        add(image / movie, [](const fs::path& p) { return saveBytes(encodeStandInMovie(), p); });
    add(image / "hinhmau.jpg", [](const fs::path& p) { return saveJpeg(samplePhoto(), p); });
    add(image / "lui1.BMP", [](const fs::path& p) { return saveBmp(arrowButton(Arrow::Back, false), p); });
    add(image / "lui1b.BMP", [](const fs::path& p) { return saveBmp(arrowButton(Arrow::Back, true), p); });
    add(image / "tien1.BMP", [](const fs::path& p) { return saveBmp(arrowButton(Arrow::Forward, false), p); });
    add(image / "tien1b.BMP", [](const fs::path& p) { return saveBmp(arrowButton(Arrow::Forward, true), p); });
    add(audio / "nut.wav", [](const fs::path& p) { return saveBytes(encodeWav(clickSound()), p); });
    add(audio / "sai.wav", [](const fs::path& p) { return saveBytes(encodeWav(refusalSound()), p); });
    for (int number = 0; number < kSongCount; ++number)
        add(audio / (std::to_string(number) + ".mid"), [number](const fs::path& p) { return saveBytes(encodeMidi(song(number)), p); });
    return result;
}

// Pictures dominate the time; every core takes the next job until none are left.
std::vector<fs::path> runInParallel(const std::vector<Job>& work)
{
    std::atomic<std::size_t> next{0};
    std::mutex failedLock;
    std::vector<fs::path> failed;
    auto worker = [&] {
        // The atomic post-increment hands each index to exactly one worker, and a worker stops
        // once the counter passes the end.
        for (std::size_t i = next++; i < work.size(); i = next++) {
            if (!work[i].write(work[i].path)) {
                // failed is shared by all workers, so pushes are serialized.
                const std::lock_guard lock(failedLock);
                failed.push_back(work[i].path);
            }
        }
    };
    // hardware_concurrency returns 0 when unknown; the clamp turns that into one thread and caps
    // the count at 16.
    const unsigned threadCount = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    {
        // A jthread joins on destruction, so leaving this block waits for every worker before
        // failed is read.
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < threadCount; ++i)
            threads.emplace_back(worker);
    }
    // Sorting makes the reported first failure independent of thread timing.
    std::sort(failed.begin(), failed.end());
    return failed;
}

}  // namespace

std::string generateContent(const ContentRequest& request)
{
    std::vector<int> optionCounts;
    for (int question = 1; question <= request.questions; ++question) {
        // Counts are checked before any folder or file is touched, so a count of 0 or 10 returns a
        // message with nothing written.
        const int count = request.optionCount(question);
        if (count < 1 || count > kMaxOptions)
            return "question " + std::to_string(question) + " has " + std::to_string(count) + " options, not 1 to " +
                   std::to_string(kMaxOptions);
        optionCounts.push_back(count);
    }

    std::error_code error;
    // create_directories also creates the image/ parent, which the question pictures, movies,
    // photo and bitmaps are written into directly.
    std::vector<fs::path> folders{"image/image2", "audio"};
    if (request.quickStudyAnswers)
        folders.push_back("image/hinhanh");
    for (const fs::path& folder : folders) {
        fs::create_directories(request.folder / folder, error);
        if (error)
            return "cannot create " + (request.folder / folder).string() + ": " + error.message();
    }

    const std::vector<fs::path> failed = runInParallel(jobs(request, optionCounts));
    if (failed.empty())
        return {};
    // For example, three failures give "cannot write <first sorted path> and 2 other files".
    return "cannot write " + failed.front().string() +
           (failed.size() > 1 ? " and " + std::to_string(failed.size() - 1) + " other files" : std::string());
}

}  // namespace content
