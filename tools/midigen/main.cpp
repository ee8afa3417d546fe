// midigen: turns the tune scores of a folder into the game's Standard MIDI Files.
// Usage: midigen <score folder> <output folder>
// Every "*.txt" file of the score folder is a score (notation: README.md there). Nothing
// is written unless every score reads cleanly and together they cover all the game's tunes.

#include "arrangement.h"
#include "catalogue.h"
#include "score_parser.h"
#include "smf_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;
using namespace midigen;

namespace {

std::vector<fs::path> scoreFiles(const fs::path &folder)
{
    std::vector<fs::path> files;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string contentsOf(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const fs::path &file, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error(file.string() + ": cannot be written");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: midigen <score folder> <output folder>\n";
        return 2;
    }
    const fs::path scoreFolder = argv[1];
    const fs::path outputFolder = argv[2];
    try {
        // Every score is read even after a bad one, so that one run shows all mistakes.
        std::vector<Score> scores;
        std::vector<Tune> tunes;
        bool failed = false;
        for (const fs::path &file : scoreFiles(scoreFolder)) {
            try {
                Score score = parseScore(file.string(), contentsOf(file));
                for (Tune &tune : arrange(score))
                    tunes.push_back(std::move(tune));
                scores.push_back(std::move(score));
            } catch (const ScoreError &error) {
                std::cerr << error.what() << '\n';
                failed = true;
            }
        }
        if (failed)
            return 1;
        const std::vector<std::string> problems = catalogueProblems(scores);
        for (const std::string &problem : problems)
            std::cerr << problem << '\n';
        if (!problems.empty())
            return 1;

        fs::create_directories(outputFolder);
        for (const Tune &tune : tunes)
            write(outputFolder / tune.fileName, standardMidiFile(tune));
        std::cout << "midigen: wrote " << tunes.size() << " tune files to " << outputFolder.string() << '\n';
        return 0;
    } catch (const std::exception &error) {
        std::cerr << "midigen: " << error.what() << '\n';
        return 1;
    }
}
