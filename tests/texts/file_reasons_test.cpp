// Why a file could not be read or saved, in words in each language: a loop of
// symbolic links was reported as "the system reported error 40".
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "texts/SettingsFileTexts.h"

namespace {

// The reasons the system gives for a file that cannot be opened, read, made
// or renamed over another.
const int kReadErrors[] = {EACCES,  EPERM,  EISDIR,    EINVAL, ENXIO, ENODEV, EFBIG,  EOVERFLOW, ELOOP,
                           ENAMETOOLONG, EMFILE, ENFILE, ENOMEM, EBUSY, ETXTBSY, EIO, ESTALE, ENOTCONN, ETIMEDOUT};
const int kSaveErrors[] = {ENOSPC, EDQUOT, EFBIG,  EACCES,  EPERM,        EROFS,  EISDIR, EINVAL,
                           ENXIO,  ENODEV, ENOENT, ENOTDIR, EEXIST, ELOOP, ENAMETOOLONG, EMFILE, ENFILE,
                           ENOMEM, EBUSY,  ETXTBSY, EIO, ESTALE, ENOTCONN, ETIMEDOUT};

TEST(FileReasons, EveryReasonTheSystemGivesIsSaidInWords) {
  for (int language = 0; language < 3; ++language) {
    for (int error : kReadErrors) {
      const std::string said = FileReadReasonText(error, language);
      EXPECT_EQ(said.find(std::to_string(error)), std::string::npos) << said;
      EXPECT_FALSE(said.empty());
    }
    for (int error : kSaveErrors) {
      const std::string said = FileSaveReasonText(error, language);
      EXPECT_EQ(said.find(std::to_string(error)), std::string::npos) << said;
      EXPECT_FALSE(said.empty());
    }
  }
  EXPECT_EQ(FileReadReasonText(ELOOP, 0), "there are too many levels of symbolic links");
  EXPECT_EQ(FileReadReasonText(ELOOP, 1), "il y a trop de niveaux de liens symboliques");
  EXPECT_EQ(FileReadReasonText(ELOOP, 2), "hay demasiados niveles de enlaces simbólicos");
  // A reason the program has no words for still names the error.
  EXPECT_EQ(FileSaveReasonText(ECANCELED, 0), "the system reported error " + std::to_string(ECANCELED));
}

// "File not saved." keeps its text; the reason follows on its own line.
TEST(FileReasons, NotSavedTakesTheReasonOnItsNextLine) {
  EXPECT_EQ(NotSavedText("File not saved.", ENAMETOOLONG, 0), "File not saved.\nThe name is too long.");
  EXPECT_EQ(NotSavedText("Fichier non enregistré.", EACCES, 1),
            "Fichier non enregistré.\nLe dossier n'est pas accessible en écriture.");
  EXPECT_EQ(NotSavedText("Archivo no salvado.", ENOSPC, 2), "Archivo no salvado.\nNo queda espacio en el disco.");
  EXPECT_EQ(NotSavedText("File not saved.", 0, 0), "File not saved.");
}

}  // namespace
