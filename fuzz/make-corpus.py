#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/.

Each seed is a small catalogue: the question, choice and link files and the
master prompt, item and description files (and for the update check a
translation "B"), joined by the separator line of fuzz/FuzzSupport.h.
"""
import os

SEPARATOR = b"\n--8<--\n"
PLAIN, CODED = " 0123456789.", "WKPTRHMDFBXZ"


def num(n):
    return str(n).rjust(5).encode()


def text(s, width):
    return s.encode("cp1252")[:width].ljust(width)


def coded(price):
    if price == "NO STOCK":
        return price
    return "".join(CODED[PLAIN.index(c)] for c in price.rjust(8))


class Catalogue:
    def __init__(self):
        self.questions, self.choices, self.links = {}, {}, {}
        self.prompts = {2: "&Help", 6: "Back one selection", 11: "Summary Page", 201: "ENGLISH"}
        self.items, self.descriptions = {}, {}
        self.next_choice = self.next_item = self.next_description = 2
        self.next_prompt = 202
        self.marker, self.working = " ", "A"

    def item(self, txt, price="NO STOCK"):
        n = self.next_item
        self.next_item += 1
        self.items[n] = (txt, coded(price))
        return n

    def description(self, lines):
        if not lines:
            return 0
        first = self.next_description
        for i, line in enumerate(lines):
            n = first + i
            self.descriptions[n] = line
            self.links[n] = n + 1 if i + 1 < len(lines) else 0
        self.next_description += len(lines)
        return first

    def question(self, q, txt, choices, heading=("", "")):
        prompt = self.next_prompt
        self.next_prompt += 1
        self.prompts[prompt] = txt
        head = self.next_choice
        records = list(range(head + 1, head + 1 + len(choices)))
        self.next_choice = head + 1 + len(choices)
        self.questions[q] = (prompt, head)
        self.choices[head] = (heading[0], self.item(heading[1]), " ", "0", "00",
                              records[0] if records else 0, 0, 0)
        for i, c in enumerate(choices):
            self.choices[records[i]] = (
                c.get("part", ""), self.item(c.get("text", ""), c.get("price", "NO STOCK")),
                c.get("flag", " "), c.get("add", "0"), c.get("picture", "00"),
                records[i + 1] if i + 1 < len(choices) else 0, c.get("next", 0),
                self.description(c.get("description", [])))

    def files(self, translation=None):
        def records(count, make):
            return b"".join(make(n) for n in range(1, count + 1))

        qn = max(self.questions)
        cn = max(self.choices)
        dn = max([1] + list(self.links) + list(self.descriptions))
        pn = max(self.prompts)
        itn = max(self.items)

        def question(n):
            if n == 1:
                return num(1) + text("QUEST", 5) + num(qn) + b"\r\n"
            p, h = self.questions.get(n, (0, 0))
            return num(n) + num(p) + num(h) + b"\r\n"

        def choice(n):
            if n == 1:
                return num(1) + text("CHOICES", 15) + num(0) + b" 000" + num(cn) + num(0) + num(0) + b"\r\n"
            part, it, flag, add, pic, nxt, q, d = self.choices.get(n, ("", 0, " ", "0", "00", 0, 0, 0))
            return (num(n) + text(part, 15) + num(it) + flag.encode() + add.encode() + pic.encode() +
                    num(nxt) + num(q) + num(d) + b"\r\n")

        def link(n):
            return num(n) + num(dn if n == 1 else self.links.get(n, 0)) + b"\r\n"

        def language(texts):
            texts = texts or {}
            header = text("VANTORA PROMPTS", 28) + num(pn) + (self.working + "0204" + self.marker).encode()

            def prompt(n):
                if n == 1:
                    return num(1) + text(header.decode("cp1252"), 45) + b"\r\n"
                t = texts.get("prompts", {}).get(n, self.prompts.get(n, ""))
                return num(n) + text(t, 45) + b"\r\n"

            def item(n):
                if n == 1:
                    return num(1) + text("VANTORA ITEMS", 48) + num(itn) + b"LISTPRIC\r\n"
                t, p = self.items.get(n, ("", "NO STOCK"))
                return num(n) + text(texts.get("items", {}).get(n, t), 53) + p.encode() + b"\r\n"

            def description(n):
                if n == 1:
                    return num(1) + text(text("VANTORA DESCRIPTIONS", 28).decode() + num(dn).decode(), 80) + b"\r\n"
                return num(n) + text(self.descriptions.get(n, ""), 80) + b"\r\n"

            return [records(texts.get("promptCount", pn), prompt), records(texts.get("itemCount", itn), item),
                    records(texts.get("descriptionCount", dn), description)]

        out = [records(qn, question), records(cn, choice), records(dn, link)] + language(None)
        if translation is not None:
            out += language(translation)
        return out


def guide_catalogue(documents):
    c = Catalogue()
    c.question(2, "Please select Language", [{"text": "English", "next": 3}, {"text": "Deutsch", "next": 3}])
    c.question(3, "Select the controller family", [
        {"part": "KSM-318-2400", "text": "Controller, 24 stations", "price": "125.50", "flag": "L",
         "picture": "01", "next": 4, "description": ["Line one", "Line two", "Line three", "Line four"]},
        {"text": "Starter set", "price": "10.00", "flag": "L", "add": "1", "next": 4,
         "description": ["Set with two parts"]},
        {"part": "SET-A", "text": "First part of the set", "price": "2.00", "add": "1", "next": 4},
        {"part": "SET-B", "text": "Second part of the set", "price": "3.00", "next": 4},
        {"text": "Leads nowhere", "next": 0},
    ], ("MODEL", "Description"))
    c.question(4, "Select the cable", [
        {"part": "CBL-10", "text": "Cable 10 m", "price": "NO STOCK", "flag": "L", "next": 19955},
        {"part": "CBL-20", "text": "Cable 20 m", "price": "20.00", "flag": "L", "next": 5}])
    c.question(5, "Select the kit", [
        {"part": "KSM-5805", "text": "Duo kit", "price": "725.00", "flag": "L", "next": 19951},
        {"part": "KSM-5806", "text": "Single kit", "price": "99.99", "flag": "L", "next": 19960},
        {"text": "Manuals", "next": 1847 if documents else 6}])
    # The documents question has its fixed number, which makes a long question file.
    c.question(1847 if documents else 6, "Select a product document", [
        {"text": "Controller manual", "picture": "07", "next": 19995},
        {"text": "Price list", "next": 19965}])
    return c


def loop_catalogue():
    # A choice list that links back into itself and a question that leads to itself.
    c = Catalogue()
    c.question(2, "Start", [{"text": "Go", "next": 3}])
    c.question(3, "Round and round", [{"text": "Again", "next": 3, "add": "1"}, {"text": "On", "next": 19952}])
    part, it, flag, add, pic, nxt, q, d = c.choices[6]
    c.choices[6] = (part, it, flag, add, pic, 5, q, d)
    return c


def write(target, name, parts):
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(SEPARATOR.join(parts))


def main():
    guide = guide_catalogue(False)
    loop = loop_catalogue()
    for target in ("startup", "guide"):
        write(target, "seed-guide", guide.files())
        write(target, "seed-loop", loop.files())
    write("startup", "seed-documents", guide_catalogue(True).files())
    write("startup", "seed-empty", [b""] * 6)

    german = {"prompts": {6: "Eine Auswahl zurück", 201: "DEUTSCH"}, "items": {6: "Steuergerät"}}
    write("update", "seed-same-counts", guide.files(german))
    write("update", "seed-short", guide.files(dict(german, promptCount=150, itemCount=10, descriptionCount=3)))
    guide.marker, guide.working = "U", "B"
    write("update", "seed-master-updated", guide.files(dict(german, itemCount=0)))


if __name__ == "__main__":
    main()
