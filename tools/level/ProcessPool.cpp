#include "tools/level/ProcessPool.h"

#include "engine/platform/TemporaryFolder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace Korvel::Tools::Level {
namespace {

// A child's file: for each item "index length\n" and then exactly length bytes of text.
void ChildMain(const std::filesystem::path& file, std::size_t first, std::size_t step, std::size_t items,
               const ProcessPool::Work& work) {
    std::ofstream out(file, std::ios::binary);
    for (std::size_t item = first; item < items && out; item += step) {
        const std::string text = work(item);
        out << item << ' ' << text.size() << '\n' << text;
        out.flush();
    }
    out.close();
    // No destructors and no atexit handlers of the parent's objects: they belong to the parent.
    _exit(out ? 0 : 1);
}

void ReadChildFile(const std::filesystem::path& file, std::vector<std::optional<std::string>>& results) {
    std::ifstream in(file, std::ios::binary);
    std::size_t item = 0;
    std::size_t length = 0;
    while (in >> item >> length && in.get() == '\n') {
        std::string text(length, '\0');
        if (!in.read(text.data(), static_cast<std::streamsize>(length)) || item >= results.size())
            return;
        results[item] = std::move(text);
    }
}

}  // namespace

std::vector<std::optional<std::string>> ProcessPool::Run(std::size_t items, const Work& work,
                                                         const Finished& finished) const {
    std::vector<std::optional<std::string>> results(items);
    const std::size_t jobs = std::min<std::size_t>(static_cast<std::size_t>(_jobs), items);
    if (jobs <= 1) {
        for (std::size_t item = 0; item < items; ++item) {
            results[item] = work(item);
            if (finished)
                finished(item + 1);
        }
        return results;
    }

    const Engine::TemporaryFolder folder("korvel-jobs");
    // Whatever is buffered now would otherwise be written once more by every child.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::vector<std::pair<pid_t, std::filesystem::path>> children;
    for (std::size_t k = 0; k < jobs; ++k) {
        std::filesystem::path file = folder.Path() / std::to_string(k);
        const pid_t pid = fork();
        if (pid == 0)
            ChildMain(file, k, jobs, items, work);
        if (pid > 0)
            children.emplace_back(pid, std::move(file));
    }
    // A child that failed part way has handed back the items it finished.
    for (const auto& [child, file] : children) {
        int status = 0;
        waitpid(child, &status, 0);
        ReadChildFile(file, results);
        if (finished)
            finished(static_cast<std::size_t>(
                std::count_if(results.begin(), results.end(), [](const auto& r) { return r.has_value(); })));
    }
    return results;
}

}  // namespace Korvel::Tools::Level
