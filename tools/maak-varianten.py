#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a table of everyday Dutch name variants as a rating list.

Made-up people in the list's form ("Berg, Cornelis van den"), and for some of
them the name a results page would give the report instead: a typing error in
the surname, a particle written elsewhere, initials, a call name or the start
of a name for the given name, one first name of two, accents or "ij" written
otherwise, a typing error in a first name, or two of these at once. Such a
line carries that report name in field 9 and the kind of variant in field 10;
fields 9 and later play no part in a search. Windows-1252, CR LF.

    tools/maak-varianten.py SEED > tests/ratinglist/varianten/tabel-SEED.csv

The same seed gives the same table; another seed a fresh one made the same way.
"""

import random
import sys
import unicodedata

ACHTERNAMEN = [n.strip() for n in """Jansen, Janssen, Jansens, De Jong, De Vries, Vries, Van den Berg,
Van der Berg, Van Dijk, Dijkstra, Bakker, Backer, Janse, Visser, Smit, Smits, Meijer, Meijers, De Boer, Mulder,
De Groot, Bos, Vos, Peters, Pieters, Hendriks, Hendrikx, Van Leeuwen, Dekker, Brouwer, De Wit, Dijkman, Kok,
Kock, Jacobs, De Haan, Vermeulen, Van den Heuvel, Van der Veen, Van den Broek, De Bruijn, De Bruin,
Van der Linden, Schouten, Willems, Van Wijk, Hoekstra, Maas, Verhoeven, Koster, Prins, Blom, Huisman, Peeters,
Kuipers, Van Vliet, Postma, Van Beek, Kramer, Van der Meer, Van der Wal, Boer, Kuiper, Timmermans, Vink,
Ter Horst, Ten Brink, Bosman, Scholten, Wouters, Van Loon, Hermans, Van de Ven, Groen, Lammers, Mol, Koning,
Jonker, Evers, Martens, Sanders, Gerritsen, Veenstra, Van Dam, Post, Hofman, Claassen, Verbeek, Nijhuis,
Van Rijn, Van 't Hof, Brinkman, Goossens, Van Es, Müller, Schröder, Günther, Kaya, Yilmaz, Öztürk, Smeets,
Hoogendoorn, Zwart, Van Gils, Rutten, Van Zanten, Schipper, Heijnen""".split(",")]

# Most people of a real list bear a surname that few others bear: made of a stem and an ending.
STAMMEN = """Aalder Bakel Beuk Bijl Blok Boom Bran Brug Buur Dael Dorst Drie Eek Elder Goor Groen Haag Hamer Heer
Hoog Horn Kamp Kerk Klom Knol Kroon Laar Lind Loos Maat Meer Molen Noord Oost Pauw Raat Ros Schaap Slot Spek
Steen Stol Storm Tol Valk Veld Vliet Wagen Weer Wolf Zand Zee""".split()
UITGANGEN = ["", "ink", "ing", "man", "mans", "stra", "sma", "huis", "kamp", "veld", "hof", "sen", "ema", "ers"]

# Given names as the list writes them, each with the call names people use.
DOOPNAMEN = {
    "Cornelis": ["Kees", "Cees", "Cor"], "Willem": ["Wim"], "Johannes": ["Jan", "Hans", "Joop"],
    "Pieter": ["Piet"], "Hendrik": ["Henk"], "Nicolaas": ["Klaas", "Nico"], "Abraham": ["Bram"],
    "Daniël": ["Daan"], "Antonius": ["Toon", "Ton"], "Jacobus": ["Sjaak", "Co", "Koos", "Jaap"],
    "Augustus": ["Guus"], "Maria": ["Ria", "Marieke"], "Anna": ["Annie", "Ans"], "Gerardus": ["Gerard", "Gert"],
    "Theodorus": ["Theo", "Ruud"], "Josephus": ["Jos", "Sjef"], "Adrianus": ["Arie", "Adrie"],
    "Marinus": ["Rinus"], "Martinus": ["Tinus", "Martin"], "Elisabeth": ["Els", "Lies"],
    "Margaretha": ["Greet"], "Catharina": ["Toos", "Tineke"], "Frederik": ["Frits", "Freek"],
    "Eduard": ["Ed", "Eddy"], "Bertus": ["Bert"], "Gijsbertus": ["Gijs"], "Hubertus": ["Huub"],
    "Leonardus": ["Leo"], "Alexander": ["Sander", "Alex"], "Christiaan": ["Chris"], "Robertus": ["Rob"],
    "Wilhelmina": ["Wilma", "Mien"], "Johanna": ["Jo", "Hanneke"], "Bernardus": ["Ben"],
}
ROEPNAMEN = """Jeroen Martijn Sanne Lotte Femke Anouk Thijs Ruben Lucas Sem Noah Emma Zoë Noé René André José
Mariëlle Erik Frank Marco Arjen Joost Koen Tim Max Sven Bas Bart Dirk Gerrit Wouter Karel Dirk-Jan Jan-Willem
Ineke Esther Petra Monique Linda Ingrid Marloes Iris Eva Julia Sophie Lisa Hugo Floris Stijn Niels Rik Tom
Luuk Jesse Mees Teun Gijs Job Casper Pim Boris Olivier Dewi Wessel Yara Fenna Roos Evi Jasmijn""".split()

def gevouwen(naam):
    """About as the search folds a name: case, accents, blanks, hyphens, dots, "ij"."""
    naam = unicodedata.normalize("NFKD", naam)
    naam = "".join(c for c in naam if not unicodedata.combining(c)).lower()
    for weg in (" ", "-", ".", "'"):
        naam = naam.replace(weg, "")
    return naam.replace("ij", "y").replace("ı", "i")


class Persoon:
    def __init__(self, achternaam, voornamen, nummer):
        woorden = achternaam.split()
        self.tussenvoegsel = " ".join(w.lower() for w in woorden[:-1])
        self.stam = woorden[-1]
        self.voornamen = voornamen
        self.nummer = nummer

    def lijstnaam(self):
        naam = f"{self.stam}, {' '.join(self.voornamen)}"
        return f"{naam} {self.tussenvoegsel}" if self.tussenvoegsel else naam

    def rapportnaam(self, stam=None, voornamen=None, tussenvoegsel=None):
        """As the report writes a page's "Jan van Dijk": "Van Dijk, Jan"."""
        stam = self.stam if stam is None else stam
        voornamen = self.voornamen[:1] if voornamen is None else voornamen
        tussenvoegsel = self.tussenvoegsel if tussenvoegsel is None else tussenvoegsel
        achternaam = f"{tussenvoegsel} {stam}" if tussenvoegsel else stam
        return f"{achternaam[0].upper()}{achternaam[1:]}, {' '.join(voornamen)}"

    def sleutel(self):
        return gevouwen(self.tussenvoegsel + self.stam) + "," + gevouwen(" ".join(self.voornamen))


def tikfout(toeval, woord):
    """One slip of the keyboard: a letter doubled, dropped, swapped or replaced."""
    i = toeval.randrange(1, len(woord) - 1) if len(woord) > 2 else 1
    soort = toeval.choice(("dubbel", "weg", "wissel", "anders"))
    if soort == "dubbel":
        return woord[:i] + woord[i] + woord[i:]
    if soort == "weg":
        return woord[:i] + woord[i + 1:]
    if soort == "wissel" and i + 1 < len(woord):
        return woord[:i] + woord[i + 1] + woord[i] + woord[i + 2:]
    return woord[:i] + toeval.choice("aeiourstnlk") + woord[i + 1:]


def anders_geschreven(naam):
    """Accents dropped, "ij" as "y", umlauts spelled out."""
    kaal = "".join(c for c in unicodedata.normalize("NFKD", naam) if not unicodedata.combining(c))
    if "ij" in naam:
        return naam.replace("ij", "y")
    for met, zonder in (("ü", "ue"), ("ö", "oe"), ("ä", "ae")):
        if met in naam:
            return naam.replace(met, zonder)
    return kaal if kaal != naam else None


def variant(toeval, p):
    """A report name for p and its kind, or None when p's name offers none of that kind."""
    # Call names and starts of names weigh more: directors meet them most.
    soort = toeval.choice(("achternaam-tikfout", "tussenvoegsel", "voorletters", "roepnaam", "roepnaam",
                           "roepnaam", "begin", "begin", "eerste-voornaam", "spelling", "voornaam-tikfout",
                           "tikfout+voorletter", "roepnaam+tussenvoegsel"))
    voornaam = p.voornamen[0]
    if soort == "achternaam-tikfout" and len(p.stam) > 3:
        return p.rapportnaam(stam=tikfout(toeval, p.stam)), soort
    if soort == "tussenvoegsel" and p.tussenvoegsel:
        # Particles with capitals, or written together with the surname.
        if toeval.random() < 0.5:
            return p.rapportnaam(tussenvoegsel=p.tussenvoegsel.title()), soort
        return p.rapportnaam(stam=p.tussenvoegsel.replace(" ", "").title() + p.stam.lower(),
                             tussenvoegsel=""), soort
    if soort == "voorletters":
        return p.rapportnaam(voornamen=["".join(v[0] + "." for v in p.voornamen)]), soort
    if soort == "roepnaam" and voornaam in DOOPNAMEN:
        return p.rapportnaam(voornamen=[toeval.choice(DOOPNAMEN[voornaam])]), soort
    if soort == "begin" and len(voornaam) >= 5 and "-" not in voornaam:
        return p.rapportnaam(voornamen=[voornaam[:toeval.randrange(3, len(voornaam) - 1)]]), soort
    if soort == "eerste-voornaam" and len(p.voornamen) > 1:
        return p.rapportnaam(voornamen=p.voornamen[:1]), soort
    if soort == "spelling":
        stam = anders_geschreven(p.stam)
        if stam:
            return p.rapportnaam(stam=stam), soort
        eigen = anders_geschreven(voornaam)
        if eigen:
            return p.rapportnaam(voornamen=[eigen]), soort
    if soort == "voornaam-tikfout" and len(voornaam) > 4:
        return p.rapportnaam(voornamen=[tikfout(toeval, voornaam)]), soort
    if soort == "tikfout+voorletter" and len(p.stam) > 3:
        return p.rapportnaam(stam=tikfout(toeval, p.stam), voornamen=[voornaam[0] + "."]), soort
    if soort == "roepnaam+tussenvoegsel" and voornaam in DOOPNAMEN and p.tussenvoegsel:
        return p.rapportnaam(voornamen=[toeval.choice(DOOPNAMEN[voornaam])],
                             tussenvoegsel=p.tussenvoegsel.title()), soort
    return None


def main():
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    toeval = random.Random(seed)
    personen, sleutels = [], set()
    nummer = 8000000 + seed * 100000
    while len(personen) < 4000:
        if toeval.random() < 0.35:
            achternaam = toeval.choice(ACHTERNAMEN)
        else:
            achternaam = toeval.choice(STAMMEN) + toeval.choice(UITGANGEN)
            if toeval.random() < 0.2:
                achternaam = toeval.choice(("Van ", "De ", "Van der ", "Van den ", "Ter ")) + achternaam
        if toeval.random() < 0.45:
            voornamen = [toeval.choice(sorted(DOOPNAMEN))]
        else:
            voornamen = [toeval.choice(ROEPNAMEN)]
        if toeval.random() < 0.25:
            voornamen.append(toeval.choice(sorted(DOOPNAMEN) + ROEPNAMEN))
        p = Persoon(achternaam, voornamen, nummer)
        if p.sleutel() in sleutels:
            continue
        sleutels.add(p.sleutel())
        personen.append(p)
        nummer += 1

    # Every twentieth person a variant; one that folds to someone else's name is no test of the search.
    rapport = {}
    for p in personen[::20]:
        for _ in range(20):
            uitkomst = variant(toeval, p)
            if not uitkomst:
                continue
            naam, soort = uitkomst
            sleutel = gevouwen(naam.replace(",", "|")).split("|")
            if naam == p.lijstnaam() or naam in rapport.values() or any(
                    q is not p and q.sleutel() == ",".join(sleutel) for q in personen):
                continue
            rapport[p.nummer] = (naam, soort)
            break

    uit = sys.stdout.buffer
    uit.write(b"Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n")
    for p in personen:
        velden = [str(p.nummer), p.lijstnaam(), "", "NED", str(toeval.randrange(1000, 2400)),
                  str(toeval.randrange(60)), str(toeval.randrange(1940, 2012)), "M"]
        if p.nummer in rapport:
            velden += list(rapport[p.nummer])
        uit.write((";".join(velden) + "\r\n").encode("cp1252", errors="replace"))


if __name__ == "__main__":
    main()
