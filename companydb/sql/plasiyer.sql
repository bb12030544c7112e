-- The representatives' reports: their announcements, the bonus rates, the sessions of the company
-- database and the index the search-log report reads.
--
-- Every statement can run again.

-- Announcements for the representatives, shown while the day is within BASLAMA..BITIS.
CREATE TABLE IF NOT EXISTS TB_PLSBILDIRIM (
  INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT,
  BASLIK TEXT NOT NULL COLLATE TR,
  ACIKLAMA TEXT NOT NULL DEFAULT '',
  BASLAMA DATE NOT NULL,
  BITIS DATE NOT NULL,
  KAYIT_ZAMANI DATETIME NOT NULL DEFAULT (getdate())
);
CREATE INDEX IF NOT EXISTS IX_PLSBILDIRIM_TARIH ON TB_PLSBILDIRIM(BITIS, BASLAMA);

-- Bonus rates in percent of a document's amount, per representative and document kind: 'SATIS'
-- sales invoices, 'IADE' return invoices (the bonus is taken back), 'TAHSILAT' the collections a
-- representative noted, 'POS' card payments through the virtual POS. A representative without a
-- row of his own for a kind gets the rate of the row with the empty code.
CREATE TABLE IF NOT EXISTS TB_PRIMORAN (
  PLASIYER_KODU TEXT NOT NULL DEFAULT '' COLLATE TR,
  BELGE_TIPI TEXT NOT NULL COLLATE TR CHECK (BELGE_TIPI IN ('SATIS', 'IADE', 'TAHSILAT', 'POS')),
  ORAN REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (PLASIYER_KODU, BELGE_TIPI)
);
INSERT OR IGNORE INTO TB_PRIMORAN (PLASIYER_KODU, BELGE_TIPI, ORAN) VALUES
  ('', 'SATIS', 2), ('', 'IADE', 2), ('', 'TAHSILAT', 0.5), ('', 'POS', 0.25);

-- The open connections to the company database, kept by the database layer: a row when a
-- connection with an application name opens ("<user>.t<terminal>.v<version>" as the client names
-- it), its statements counted now and then, the row removed when it closes. Rows of processes that
-- ended without closing are removed by the next connection opened on the same machine.
CREATE TABLE IF NOT EXISTS TB_OTURUM (
  OTURUM_ID INTEGER PRIMARY KEY AUTOINCREMENT,
  UYGULAMA TEXT NOT NULL,
  KULLANICI TEXT NOT NULL DEFAULT '' COLLATE TR,
  TERMINAL INTEGER,
  VERSIYON TEXT NOT NULL DEFAULT '',
  MAKINE TEXT NOT NULL DEFAULT '',
  SUREC INTEGER NOT NULL DEFAULT 0,
  BASLAMA DATETIME NOT NULL,
  SON_ISLEM DATETIME NOT NULL,
  SORGU_SAYISI INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS IX_OTURUM_KULLANICI ON TB_OTURUM(KULLANICI);
CREATE INDEX IF NOT EXISTS IX_OTURUM_MAKINE ON TB_OTURUM(MAKINE, SUREC);

-- The search log read per customer and period, newest first, and over every customer by period.
CREATE INDEX IF NOT EXISTS IX_ARAMA_KULLANICI ON TB_ARAMA(KULLID, KAYIT_ZAMANI);
CREATE INDEX IF NOT EXISTS IX_ARAMA_ZAMAN ON TB_ARAMA(KAYIT_ZAMANI);

-- The web orders read by day over every customer.
CREATE INDEX IF NOT EXISTS IX_SIPARIS_TARIH ON tb_siparis(tarih);
