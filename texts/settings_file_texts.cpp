// The texts of the settings and price files that no message slot holds, in
// the three languages, and their filling in.
#include "texts/SettingsFileTexts.h"

#include <cerrno>

namespace {

// A triple of texts in the order English, French, Spanish, as every constant below lists them.
struct Texts {
  const char* Text[3];
  // A language outside 0..2 falls back to the first text, so a bad index never reads past the
  // array.
  const char* In(int language) const { return Text[language >= 0 && language <= 2 ? language : 0]; }
};

// {F} the file, {R} the reason, {N} a number, {U} what is used instead.
const Texts kSettingsNotRead = {{"The settings file {F} cannot be read: {R}.\n{U}",
                                 "Le fichier de configuration {F} ne peut pas être lu : {R}.\n{U}",
                                 "El archivo de configuración {F} no se puede leer: {R}.\n{U}"}};
// {T}, the line's own text, is not in the legend above; Filled puts the value argument there, and
// the line number into {N}.
const Texts kSettingsLineNotNumber = {{"Line {N} of the settings file {F} is not a number: \"{T}\".\n{U}",
                                       "La ligne {N} du fichier de configuration {F} n'est pas un nombre : « {T} ».\n{U}",
                                       "La línea {N} del archivo de configuración {F} no es un número: «{T}».\n{U}"}};
// Has the same marks as kSettingsLineNotNumber; SettingsLineText picks between the two by its
// noNumber flag.
const Texts kSettingsLineUnusable = {
    {"Line {N} of the settings file {F} holds a value the program cannot use: \"{T}\".\n{U}",
     "La ligne {N} du fichier de configuration {F} contient une valeur que le programme ne peut pas utiliser : « {T} ».\n{U}",
     "La línea {N} del archivo de configuración {F} contiene un valor que el programa no puede usar: «{T}».\n{U}"}};
// One of the two {U} endings of the settings texts, chosen when installedUsed is true.
const Texts kInstalledUsed = {{"The installed settings are used instead.",
                               "Les réglages installés sont utilisés à la place.",
                               "Se usan en su lugar los ajustes instalados."}};
// The {U} ending when installedUsed is false.
const Texts kBuiltInUsed = {{"The program's built-in settings are used instead.",
                             "Les réglages propres au programme sont utilisés à la place.",
                             "Se usan en su lugar los ajustes propios del programa."}};
// Unlike the settings texts, the price texts always end with kBuiltInPricesUsed and have no choice
// of ending.
const Texts kPricesNotRead = {{"The price file {F} cannot be read: {R}.\n{U}",
                               "Le fichier des prix {F} ne peut pas être lu : {R}.\n{U}",
                               "El archivo de precios {F} no se puede leer: {R}.\n{U}"}};
const Texts kPriceNotNumber = {{"Value {N} of the price file {F} is not a number: \"{T}\".\n{U}",
                                "La valeur {N} du fichier des prix {F} n'est pas un nombre : « {T} ».\n{U}",
                                "El valor {N} del archivo de precios {F} no es un número: «{T}».\n{U}"}};
const Texts kPriceUnusable = {
    {"Value {N} of the price file {F} is a price the program cannot use: \"{T}\".\n{U}",
     "La valeur {N} du fichier des prix {F} est un prix que le programme ne peut pas utiliser : « {T} ».\n{U}",
     "El valor {N} del archivo de precios {F} es un precio que el programa no puede usar: «{T}».\n{U}"}};
const Texts kBuiltInPricesUsed = {{"The program's built-in prices are used instead.",
                                   "Les prix propres au programme sont utilisés à la place.",
                                   "Se usan en su lugar los precios propios del programa."}};
// Has only {F}: the ending Filled is given for it goes nowhere.
const Texts kSaved = {{"Settings saved to {F}", "Réglages enregistrés dans {F}", "Ajustes guardados en {F}"}};
// Has {R} but no {U}: its second sentence is fixed.
const Texts kNotSaved = {{"The settings were not saved to {F}: {R}.\nA settings file already there is unchanged.",
                          "Les réglages n'ont pas été enregistrés dans {F} : {R}.\nUn fichier de configuration déjà présent reste inchangé.",
                          "Los ajustes no se guardaron en {F}: {R}.\nUn archivo de configuración ya presente queda sin cambios."}};

// Reasons of a failed read.
const Texts kNoReadPermission = {{"there is no permission to read it", "il n'y a pas la permission de le lire",
                                  "no hay permiso para leerlo"}};
// The read and save reasons are lower-case and have no final period, because the texts above wrap
// them as ": {R}." and NotSavedText capitalises them itself.
const Texts kIsAFolder = {{"it is a folder", "c'est un dossier", "es una carpeta"}};
const Texts kNotAPlainFile = {{"it is not a plain file", "ce n'est pas un fichier ordinaire",
                               "no es un archivo normal"}};
// Reasons of a failed save.
const Texts kNoSpace = {{"no space is left on the disk", "il ne reste plus de place sur le disque",
                         "no queda espacio en el disco"}};
const Texts kTooLarge = {{"the file is larger than the system allows",
                          "le fichier dépasse la taille permise par le système",
                          "el archivo supera el tamaño que permite el sistema"}};
const Texts kFolderNotWritable = {{"the folder cannot be written", "le dossier n'est pas accessible en écriture",
                                   "no se puede escribir en la carpeta"}};
const Texts kReadOnlyDisk = {{"the disk is read-only", "le disque est en lecture seule",
                              "el disco es de solo lectura"}};
const Texts kFolderHasTheName = {{"a folder has that name", "un dossier porte ce nom", "una carpeta tiene ese nombre"}};
const Texts kNoFolder = {{"its folder does not exist", "son dossier n'existe pas", "su carpeta no existe"}};
const Texts kFileInFolderPlace = {{"a file stands where one of its folders should be",
                                   "un fichier occupe la place d'un de ses dossiers",
                                   "un archivo ocupa el lugar de una de sus carpetas"}};
const Texts kNameTooLong = {{"the name is too long", "le nom est trop long", "el nombre es demasiado largo"}};
const Texts kDiskError = {{"the disk reported an error", "le disque a signalé une erreur",
                           "el disco informó un error"}};
const Texts kLinkLoop = {{"there are too many levels of symbolic links",
                          "il y a trop de niveaux de liens symboliques",
                          "hay demasiados niveles de enlaces simbólicos"}};
const Texts kTooManyOpen = {{"too many files are open", "trop de fichiers sont ouverts",
                             "hay demasiados archivos abiertos"}};
const Texts kNoMemory = {{"there is not enough memory", "la mémoire ne suffit pas", "no hay memoria suficiente"}};
const Texts kInUse = {{"the file is in use", "le fichier est en cours d'utilisation", "el archivo está en uso"}};
const Texts kNetwork = {{"the network file system does not answer", "le système de fichiers réseau ne répond pas",
                         "el sistema de archivos en red no responde"}};
const Texts kSpecialHasTheName = {{"something that is not a plain file has that name",
                                   "un élément qui n'est pas un fichier ordinaire porte ce nom",
                                   "algo que no es un archivo normal tiene ese nombre"}};
// Here {N} is the raw error number, for codes that no case below names.
const Texts kOtherError = {{"the system reported error {N}", "le système a signalé l'erreur {N}",
                            "el sistema informó el error {N}"}};

// Each search starts after the text just put in. A `by` that holds the mark is therefore not
// replaced again, and the loop ends. Example: "a{N}b{N}" with "{N}" replaced by "7" gives "a7b7".
void ReplaceAll(std::string& text, const std::string& mark, const std::string& by) {
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
    text.replace(at, mark.size(), by);
}

// {N} and {U} are replaced everywhere first, then {T}, {R} and {F} at their first place only. A
// template without a mark just leaves that argument unused: the reason is "" where no {R} appears.
std::string Filled(const Texts& texts, int language, const std::string& file, const std::string& reason, int number,
                   const Texts& instead, const std::string& value = "") {
  std::string text = texts.In(language);
  // The reason, the value and the file name are put in last, each once, from
  // the end back: none of them is searched for marks.
  ReplaceAll(text, "{N}", std::to_string(number));
  // The endings hold no marks, so putting one in after {N} adds nothing to fill.
  ReplaceAll(text, "{U}", instead.In(language));
  for (const auto& [mark, by] : {std::pair<const char*, const std::string*>{"{T}", &value}, {"{R}", &reason},
                                 {"{F}", &file}}) {
    const std::size_t at = text.find(mark);
    // 3 is the length of each mark.
    if (at != std::string::npos) text.replace(at, 3, *by);
  }
  return text;
}

// Reached only for errors that neither the read or save switch nor CommonReason names, and for 0,
// which no case matches.
std::string OtherError(int error, int language) {
  std::string text = kOtherError.In(language);
  ReplaceAll(text, "{N}", std::to_string(error));
  return text;
}

// Reasons the system gives alike for a file read or saved.
const Texts* CommonReason(int error) {
  // Returns nullptr for any code not listed; both callers then fall back to OtherError. EMFILE and
  // ENFILE, the per-process and system-wide limits, share one text.
  switch (error) {
    case ELOOP: return &kLinkLoop;
    case ENAMETOOLONG: return &kNameTooLong;
    case EMFILE:
    case ENFILE: return &kTooManyOpen;
    case ENOMEM: return &kNoMemory;
    case EBUSY:
    case ETXTBSY: return &kInUse;
    case EIO: return &kDiskError;
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH: return &kNetwork;
    default: return nullptr;
  }
}

}  // namespace

// Read-only meanings come first: a permission error means the file itself cannot be read. Example:
// EISDIR gives "it is a folder", and an unlisted code such as EROFS gives "the system reported
// error N".
std::string FileReadReasonText(int error, int language) {
  switch (error) {
    case EACCES:
    case EPERM: return kNoReadPermission.In(language);
    case EISDIR: return kIsAFolder.In(language);
    case EINVAL:
    case ENXIO:
    case ENODEV: return kNotAPlainFile.In(language);
    // EFBIG is listed here and in the save switch, so it never reaches CommonReason.
    case EFBIG:
    case EOVERFLOW: return kTooLarge.In(language);
    default: break;
  }
  const Texts* common = CommonReason(error);
  return common ? common->In(language) : OtherError(error, language);
}

// Here the same codes speak of the target's place. EACCES means the folder cannot be written,
// ENOENT that the folder is missing, and EISDIR that a folder holds the name. EOVERFLOW is not
// listed, so it falls through to the numbered text.
std::string FileSaveReasonText(int error, int language) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return kNoSpace.In(language);
    case EFBIG: return kTooLarge.In(language);
    case EACCES:
    case EPERM: return kFolderNotWritable.In(language);
    case EROFS: return kReadOnlyDisk.In(language);
    case EISDIR: return kFolderHasTheName.In(language);
    case EINVAL:
    case ENXIO:
    case ENODEV: return kSpecialHasTheName.In(language);
    case ENOENT: return kNoFolder.In(language);
    case ENOTDIR:
    // Both codes are read as a plain file standing where the path needs a folder.
    case EEXIST: return kFileInFolderPlace.In(language);
    default: break;
  }
  const Texts* common = CommonReason(error);
  return common ? common->In(language) : OtherError(error, language);
}

std::string NotSavedText(const std::string& notSaved, int error, int language) {
  // Error 0 returns the given text untouched, with no reason added.
  if (error == 0) return notSaved;
  std::string reason = FileSaveReasonText(error, language);
  // Every reason begins with a plain lower-case letter.
  if (!reason.empty() && reason[0] >= 'a' && reason[0] <= 'z') reason[0] = char(reason[0] - 'a' + 'A');
  // Example: ENOSPC in English gives notSaved + "\nNo space is left on the disk."
  return notSaved + "\n" + reason + ".";
}

std::string SettingsFileNotReadText(const std::string& path, int error, bool installedUsed, int language) {
  // The 0 goes nowhere because kSettingsNotRead has no {N}.
  return Filled(kSettingsNotRead, language, path, FileReadReasonText(error, language), 0,
                installedUsed ? kInstalledUsed : kBuiltInUsed);
}

std::string SettingsLineText(const std::string& path, int line, const std::string& value, bool noNumber,
                             bool installedUsed, int language) {
  // The reason is empty because neither line template has {R}; the line number fills {N} and the
  // value fills {T}.
  return Filled(noNumber ? kSettingsLineNotNumber : kSettingsLineUnusable, language, path, "", line,
                installedUsed ? kInstalledUsed : kBuiltInUsed, value);
}

std::string PriceFileNotReadText(const std::string& path, int error, int language) {
  return Filled(kPricesNotRead, language, path, FileReadReasonText(error, language), 0, kBuiltInPricesUsed);
}

std::string PriceValueText(const std::string& path, int value, const std::string& text, bool noNumber, int language) {
  // `value` is the position of the price and fills {N}; `text` is what was read there and fills
  // {T}.
  return Filled(noNumber ? kPriceNotNumber : kPriceUnusable, language, path, "", value, kBuiltInPricesUsed, text);
}

std::string SettingsSavedText(const std::string& path, int language) {
  // kSaved has no {U}, so kInstalledUsed only fills the parameter.
  return Filled(kSaved, language, path, "", 0, kInstalledUsed);
}

std::string SettingsNotSavedText(const std::string& path, int error, int language) {
  // Uses the save reasons, not the read ones, so EACCES here speaks of the folder.
  return Filled(kNotSaved, language, path, FileSaveReasonText(error, language), 0, kInstalledUsed);
}
