// Intent: no file in the player's data folder, however damaged, may crash or hang the game's
// store, and whatever it accepts it must write back the same. Each input is laid down as the
// store's file and opened as the game opens it; a file it reads is written again by the store
// and read again, and must give the same values.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "engine/store.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Emptied for every input: a file set aside must not pile up.
  const fs::path& folder = ScratchFolder("fuzz_store");
  const fs::path file = folder / "settings.txt";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove(entry.path(), ec);
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  int logged = 0;
  engine::SetLogSink([&logged](const std::string&) { ++logged; });
  engine::FileStore store(file);
  const bool accepted = logged == 0;
  // A file it did not accept is set aside and the defaults are used; one line says so.
  if (!accepted && (logged != 1 || !store.Values().empty() || fs::exists(file))) std::abort();
  if (accepted && !store.Values().empty()) {
    // Rewrite it through the store's own writer: a value set to what it holds is no write, so
    // add one key and read the whole again.
    const auto before = store.Values();
    store.SetInt("fuzz_written", 1);
    engine::FileStore again(file, engine::StoreAccess::kReadOnly);
    auto expected = before;
    expected["fuzz_written"] = 1;
    if (again.Values() != expected || logged != 0) std::abort();
  }
  engine::SetLogSink({});
  return 0;
}
