-- @params: @STOKKODU TEXT, @CARIKODU TEXT
-- How much of a product the customer still has on order: the undelivered rest of his ERP orders
-- and the web orders waiting for approval.
SELECT round(ifnull((SELECT sum(t.STHAR_GCMIK - t.FIRMA_DOVTUT) FROM TBLSIPATRA t
                     WHERE t.STOK_KODU = @STOKKODU AND t.STHAR_GCKOD = 'C' AND t.STHAR_ACIKLAMA = @CARIKODU
                       AND t.STHAR_HTUR = 'H' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT), 0)
           + ifnull((SELECT sum(d.miktar) FROM tb_siparisdetay d JOIN tb_siparis s ON s.siparis_no = d.siparis_no
                     WHERE d.stok_kodu = @STOKKODU AND s.cari_kodu = @CARIKODU AND s.onaylanmis = 'H'), 0), 4) AS MIKTAR;
