#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "tutorial/ManualText.h"

namespace {

// The English manual as the panel reads it each time it is shown.
const std::string& EnglishManual() {
    static const std::string text =
        vz::FileSystem::ReadFile(vz::AppPaths::ResourceFolder() / "Manual" / "guide-English.txt").value_or("");
    return text;
}

// Showing the panel: the text split into chapters and every index label taken. Budget: 1 ms.
void BM_ManualChaptersAndLabels(benchmark::State& state) {
    const std::string& text = EnglishManual();
    if (text.empty()) {
        state.SkipWithError("no English manual");
        return;
    }
    for (auto _ : state) {
        std::vector<std::string> chapters = vz::game::ManualText::SplitChapters(text);
        for (size_t i = 0; i < chapters.size(); ++i)
            benchmark::DoNotOptimize(vz::game::ManualText::ChapterLabel(chapters[i], static_cast<int>(i)));
        benchmark::DoNotOptimize(chapters);
    }
}
BENCHMARK(BM_ManualChaptersAndLabels)->Unit(benchmark::kMicrosecond);

// Selecting a chapter: the elements of the longest one (the materials). Budget: 1 ms.
void BM_ManualChapterElements(benchmark::State& state) {
    const std::vector<std::string> chapters = vz::game::ManualText::SplitChapters(EnglishManual());
    if (chapters.size() < 2) {
        state.SkipWithError("no English manual");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(vz::game::ManualText::ParseChapter(chapters[1]));
}
BENCHMARK(BM_ManualChapterElements)->Unit(benchmark::kMicrosecond);

}  // namespace
