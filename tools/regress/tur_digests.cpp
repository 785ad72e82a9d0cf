// Writes the digests of what a given rovanta-cli prints for the varied 20 s
// tours of turgen (json with and without calculations, summary), one line
// per tour. The test RegressionDigestTest compares the program's present
// output with such a file. To renew tests/fixtures/regression-20s-digests.txt
// from an earlier version:
//   mkdir /tmp/old && git archive <commit> | tar -x -C /tmp/old &&
//   cmake -S /tmp/old -B /tmp/old/build && cmake --build /tmp/old/build --target rovanta-cli
//   build/src/cli/tur_digests /tmp/old/build/src/cli/rovanta-cli 300
//       demo=src/resources/demo/Alpenpass.tur
//       recorded=tests/fixtures/recorded-jogging-markers.tur
//       > tests/fixtures/regression-20s-digests.txt
// (one command line).
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "regress/TourDigest.h"
#include "turgen/VariedTours.h"

namespace {

std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs a command; its standard output and standard error go to Out and Err.
int Run(const std::string& command, const std::filesystem::path& dir, std::string& out, std::string& err) {
    const auto errFile = dir / "stderr.txt";
    FILE* pipe = popen((command + " 2>" + Quoted(errFile.string())).c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    out.clear();
    char buffer[65536];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    err.clear();
    if (FILE* e = fopen(errFile.c_str(), "rb")) {
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, e)) > 0;) err.append(buffer, n);
        fclose(e);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One line: the name, then the digests of json, json --no-calculations and
// summary of the file.
void DigestLine(const std::string& cli, const std::string& name, const std::string& path,
                const std::vector<std::string>& options, const std::filesystem::path& dir) {
    std::string quotedOptions;
    for (const std::string& o : options) quotedOptions += " " + Quoted(o);
    std::string out, err;
    Run(Quoted(cli) + " json" + quotedOptions + " " + Quoted(path), dir, out, err);
    const std::string json = regress::JsonDigest(out, path);
    Run(Quoted(cli) + " json --no-calculations" + quotedOptions + " " + Quoted(path), dir, out, err);
    const std::string raw = regress::JsonDigest(out, path);
    const int status = Run(Quoted(cli) + " summary" + quotedOptions + " " + Quoted(path), dir, out, err);
    std::cout << name << ' ' << json << ' ' << raw << ' ' << regress::SummaryDigest(status, out, err, path) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: tur_digests ROVANTA_CLI COUNT [NAME=FILE.tur ...]\n";
        return 1;
    }
    const std::string cli = argv[1];
    const unsigned count = static_cast<unsigned>(std::stoul(argv[2]));
    const auto dir = std::filesystem::temp_directory_path() / ("tur_digests_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "tour.tur").string();

    std::cout << "# name, digests of json, json --no-calculations and summary (tools/regress/tur_digests)\n";
    for (unsigned seed = 0; seed < count; ++seed) {
        const turgen::VariedTour tour = turgen::MakeVariedTour(seed);
        turgen::WriteTurFile(path, tour.File);
        DigestLine(cli, std::to_string(seed), path, tour.Options, dir);
    }
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        DigestLine(cli, arg.substr(0, eq), arg.substr(eq + 1), {}, dir);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
