// The warnings that no message slot holds, in the three languages.
#include "texts/WarningTexts.h"

const WarningTexts RapidsAtSurfaceQuestionTexts = {{"The rapid moves between the cuts will travel at the surface of the material: the clearance to material is 0.\nTo lift the tool above the work, go to : Menu | Configuration -> Configuration and enter a \"Clearance to Material\".\n\nYes to Export anyway, No to Exit without export.",
    "Les déplacements rapides entre les coupes se feront à la surface du matériau : le dégagement au matériau est 0.\nPour lever l'outil au-dessus de la pièce, aller à : Menu | Configuration -> Configuration et entrer un \"Clearance to Material\".\n\nOui pour Exporter quand même, Non pour Quitter sans exporter.",
    "Los movimientos rápidos entre los cortes se harán sobre la superficie del material: la distancia al material es 0.\nPara levantar la herramienta sobre la pieza, vaya a : Menú | Configuration -> Configuration y entre una \"Clearance to Material\".\n\nOprima Sí para Exportar de todos modos, No para Salir sin exportar."}};
const WarningTexts RapidsAtSurfaceCaptionTexts = {{"      Warning !",
    "      Attention !",
    "¡Precaución!"}};
const WarningTexts OuterPocketNeedsSizeTexts = {{"A circular pocket around a circle needs a \"Pocket Size\": without one its passes would grow until they leave the work area.\nPlease enter a \"Pocket Size\" in the Pocket Wizard. No pocket was created.",
    "Une poche circulaire autour d'un cercle a besoin d'une taille (\"Pocket Size\") : sans elle ses passes grandiraient jusqu'à sortir de l'aire de machinage.\nVeuillez entrer une taille (\"Pocket Size\") dans le Pocket Wizard. Aucune poche n'a été créée.",
    "Un Bolsillo Circular alrededor de un círculo necesita un Tamaño (\"Pocket Size\"): sin él sus pasadas crecerían hasta salir del plano de trabajo.\nPor favor entre un Tamaño (\"Pocket Size\") en el Pocket Wizard. No se creó ningún bolsillo."}};
const WarningTexts OuterPocketLeavesWorkAreaTexts = {{"The passes of this circular pocket around a circle would leave the work area.\nPlease enter a smaller \"Pocket Size\" in the Pocket Wizard. No pocket was created.",
    "Les passes de cette poche circulaire autour d'un cercle sortiraient de l'aire de machinage.\nVeuillez entrer une taille (\"Pocket Size\") plus petite dans le Pocket Wizard. Aucune poche n'a été créée.",
    "Las pasadas de este Bolsillo Circular alrededor de un círculo saldrían del plano de trabajo.\nPor favor entre un Tamaño (\"Pocket Size\") más pequeño en el Pocket Wizard. No se creó ningún bolsillo."}};
const WarningTexts OuterPocketCaptionTexts = {{"      Warning !",
    "      Attention !",
    "¡Precaución!"}};
